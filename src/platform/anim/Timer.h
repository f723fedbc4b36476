#pragma once
// A repeating timer on the game loop: every `delay` ms it counts one tick and sends
// TimerEvent::TIMER; after `repeatCount` ticks (0 = forever) it stops and sends TIMER_COMPLETE.
// Screens keep timers as members (by value or shared_ptr) for their countdowns and spinners.
// The timer owns its scheduled task and cancels it when destroyed, so a destroyed timer never
// fires into its owner; start, stop and reset are safe inside its own listeners.
#include <cstdint>
#include <memory>

#include "platform/core/LifeToken.h"
#include "platform/display/Event.h"
#include "platform/loop/Loop.h"

namespace platform {

class Timer : public EventDispatcher {
  public:
    // Delays below 1 ms are taken as 1 ms, so a timer can never stall the loop.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // Takes effect from the next tick; a running timer restarts its current interval.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n);
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    // Starts counting from the current count; does nothing while running. Needs a current Loop.
    void start();
    // Stops ticking and keeps currentCount.
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

  private:
    void schedule(bool next);
    void fire();
    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    int64_t due_ = 0;
    bool running_ = false;
    uint64_t generation_ = 0;  // moves on every start/stop/reset, so a tick knows it was overtaken
    LoopSubscription task_;
    LifeToken life_;
};

}  // namespace platform
