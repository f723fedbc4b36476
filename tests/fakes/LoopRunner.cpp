/*
 * Steps a loop against two deadlines, one in loop time and one in real time.
 */
#include "fakes/LoopRunner.h"

#include <chrono>

namespace fakes {

bool runUntil(platform::Loop& loop, const std::function<bool()>& done, int64_t maxLoopMs,
              int64_t realLimitMs) {
    using Clock = std::chrono::steady_clock;
    auto realEnd = Clock::now() + std::chrono::milliseconds(realLimitMs);
    int64_t end = loop.now() + maxLoopMs;
    // Whole division drops the fraction, so 1 is added: 60 frames a second would give 16 + 1 = 17
    // ms.
    const int64_t step = 1000 / platform::Loop::kFramesPerSecond + 1;
    while (!done() && loop.now() < end && Clock::now() < realEnd) loop.runFor(step);
    // Asked again, as the last step may have fulfilled it just as time ran out.
    return done();
}

}  // namespace fakes
