#include "platform/anim/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {
double sanitiseDelay(double ms) {
    return std::isfinite(ms) ? std::max(1.0, ms) : 1.0;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delay_(sanitiseDelay(delayMs)), repeatCount_(std::max(0, repeatCount)) {}

Timer::~Timer() = default;  // task_ cancels the pending tick

void Timer::setDelay(double ms) {
    delay_ = sanitiseDelay(ms);
    if (running_) schedule(false);
}

void Timer::setRepeatCount(int n) {
    repeatCount_ = std::max(0, n);
    if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
    if (running_) return;
    if (!Loop::currentOrNull()) {
        logError("timer started without a game loop");
        return;
    }
    running_ = true;
    ++generation_;
    schedule(false);
}

void Timer::stop() {
    ++generation_;
    running_ = false;
    task_.reset();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::schedule(bool next) {
    Loop* loop = task_.loop() ? task_.loop() : Loop::currentOrNull();
    if (!loop) return;
    const int64_t step = std::llround(delay_), now = loop->now();
    // Ticks follow each other at exact intervals from the start; after a stall the missed ones
    // are dropped rather than fired in a burst.
    due_ = next ? due_ + step : now + step;
    if (due_ <= now) due_ = now + step;
    // The task dies with this timer (task_ cancels it), so it may use `this`.
    task_ = LoopSubscription::task(*loop, due_ - now, [this] { fire(); });
}

void Timer::fire() {
    if (!running_) return;
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) {
        running_ = false;
        task_.reset();
    } else {
        schedule(true);  // before the listeners, so a stop() inside them cancels it
    }
    const uint64_t generation = generation_;
    // A listener may destroy the timer (its owner went away), so look at the members again only
    // if it still exists.
    LifeToken::Watch alive = life_.watch();
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (alive.expired()) return;
    if (!last || generation_ != generation) return;  // restarted, reset or stopped meanwhile
    TimerEvent done(TimerEvent::TIMER_COMPLETE);
    dispatchEvent(done);
}

}  // namespace platform
