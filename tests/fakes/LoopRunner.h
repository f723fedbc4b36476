#pragma once
// Driving a virtual-clock loop in tests until something has happened. Each step is one display
// frame of loop time; while pumps report work in flight the loop also gives them real time
// (Loop::kPumpBlockPerStepMs per step), so loopback replies arrive within a bounded run.
#include <cstdint>
#include <functional>

#include "platform/loop/Loop.h"

namespace fakes {

// Runs the loop frame by frame until done() holds or maxLoopMs of loop time have passed (and at
// most realLimitMs of real time). Returns done().
bool runUntil(platform::Loop& loop, const std::function<bool()>& done, int64_t maxLoopMs = 20'000,
              int64_t realLimitMs = 15'000);

}  // namespace fakes
