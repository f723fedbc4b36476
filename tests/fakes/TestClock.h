#pragma once
// The moment every test's virtual clock starts at: the headless host's own start, so dates a test
// derives from the wall clock are the ones a headless run of the game sees.
#include <cstdint>
#include <memory>

#include "platform/host/HeadlessHost.h"
#include "platform/loop/Loop.h"

namespace fakes {

inline constexpr int64_t kClockStartMs = platform::HeadlessHost::kDefaultWallStartMs;

// A virtual clock for a test's loop, starting at kClockStartMs.
inline std::unique_ptr<platform::VirtualClock> testClock() {
    return std::make_unique<platform::VirtualClock>(kClockStartMs);
}

}  // namespace fakes
