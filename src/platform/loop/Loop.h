#pragma once
// The one game thread's loop. Everything the game does runs from here: display frames at a fixed
// rate, scheduled callbacks (timers and tweens are built on them), posted completions (file
// writes, decodes, HTTP replies), pumps that poll outside I/O, and the completions of work done
// on worker threads (offload: picture decoding).
//
// A turn of the loop runs the offloaded completions that are ready, then what is posted (until
// nothing is), the pumps, the due tasks and, when one is due, a display frame. Offloaded
// completions come one batch a turn, so a chain of offloaded work (the catalogue preload: each
// completion hands over the next picture) gives the loop back between its pieces.
//
// Time comes from a Clock: real in the desktop host, virtual in headless runs, where it moves
// only when runFor() is called (the driver's "wait"). The wall clock follows the same clock, so
// virtual time moves dates too.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/LifeToken.h"
#include "platform/loop/OffloadQueue.h"

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the loop's clock started; never goes back.
    virtual int64_t monotonicMs() const = 0;
    // Milliseconds since 1970 (UTC).
    virtual int64_t wallMs() const = 0;
};

class RealClock : public Clock {
  public:
    RealClock();
    int64_t monotonicMs() const override;
    int64_t wallMs() const override;

  private:
    int64_t startSteady_;
};

class VirtualClock : public Clock {
  public:
    explicit VirtualClock(int64_t wallStartMs) : wallStart_(wallStartMs) {}
    int64_t monotonicMs() const override { return now_; }
    int64_t wallMs() const override { return wallStart_ + now_; }
    void advanceTo(int64_t t) {
        if (t > now_) now_ = t;
    }

  private:
    int64_t wallStart_;
    int64_t now_ = 0;
};

class Loop : public Installed<Loop> {
  public:
    // The game runs at one fixed display rate.
    static constexpr int kFramesPerSecond = 30;

    using Callback = std::function<void()>;
    using TaskId = uint64_t;
    // A pump polls outside I/O (sockets, audio). It may block for at most maxBlockMs and returns
    // true while it still has work outstanding (a request in flight).
    using Pump = std::function<bool(int maxBlockMs)>;

    explicit Loop(std::unique_ptr<Clock> clock);
    ~Loop();

    // The loop of this process (Installed): the host installs its own at start; tests make their
    // own and install it. No stand-in: current() without one is a fault.

    bool isVirtual() const { return virtual_ != nullptr; }
    int64_t now() const { return clock_->monotonicMs(); }
    int64_t wallClockMs() const { return clock_->wallMs(); }

    // Runs fn on the loop after the current callback finishes (FIFO order).
    void post(Callback fn);
    // Runs fn once when now() >= now() + delayMs. Same-time tasks run in scheduling order.
    TaskId schedule(int64_t delayMs, Callback fn);
    void cancel(TaskId id);

    // Called once per display frame, in the order added; returns an id for removeFrameListener.
    // A listener added during a frame first runs in the next one.
    TaskId addFrameListener(Callback fn);
    void removeFrameListener(TaskId id);

    TaskId addPump(Pump pump);
    void removePump(TaskId id);

    // Runs work on a worker thread, then done on the loop. work must not touch the loop, the
    // display or game state (it gets values and gives values back through what it captures).
    // Completions come in the order the work was handed over, each on a later turn than the
    // one that handed it over; a turn runs those handed over before it. In virtual time a turn
    // waits for that work, so headless runs stay deterministic; in real time it takes only what
    // has finished, and the host is woken when more has (setWakeup).
    void offload(Callback work, Callback done);
    // Called on a worker thread when offloaded work finishes; the desktop host wakes its wait.
    void setWakeup(Callback wake) { offload_.setWakeup(std::move(wake)); }
    // Offloaded work whose completion has not run yet.
    size_t offloadPending() const { return offload_.pending(); }

    // Headless: advance virtual time by ms, running every frame, due task, posted callback and
    // pump on the way. While a pump reports outstanding work, each virtual frame step also waits
    // for it for up to kPumpBlockPerStepMs of real time, so loopback replies arrive within a
    // driver "wait" deterministically enough for tests.
    static constexpr int kPumpBlockPerStepMs = 20;
    void runFor(int64_t ms);
    // One turn without advancing time: offloaded completions, posted callbacks, pumps and due
    // tasks.
    void drain();

    // Desktop: one turn of a real-time loop. Runs what is due, a frame when one is due, and
    // returns how many ms the host may sleep before the next turn: 0 when offloaded work is
    // ready; at most a frame while frame listeners are registered (something animates) or a
    // pump has work outstanding; else until the next due task, at most kIdleSleepMs (the host
    // wakes earlier on input, and on offloaded work through setWakeup). Frames that pass with
    // no listener are counted in frameCount() without being run.
    int runOnce();
    static constexpr int kIdleSleepMs = 10'000;
    // Frame listeners that would run in the next frame.
    size_t frameListenerCount() const;

    int64_t frameCount() const { return frames_; }

    // Expires when this loop is destroyed, so objects that may outlive it (timers, clips, tweens
    // held by game objects) can tell whether cancelling is still needed.
    LifeToken::Watch lifeToken() const { return life_.watch(); }

  private:
    struct Task {
        int64_t due;
        uint64_t seq;
    };
    void runDue(int64_t upTo);
    void runPosted();
    // The offloaded completions of one turn (in virtual time, after waiting for their work).
    void runOffloaded();
    bool runPumps(int maxBlockMs);
    void runFrame();

    std::unique_ptr<Clock> clock_;
    VirtualClock* virtual_ = nullptr;
    std::vector<Callback> posted_;
    std::map<std::pair<int64_t, uint64_t>, Callback> tasks_;  // (due, id) -> fn
    std::map<uint64_t, int64_t> taskDue_;                     // id -> due, for cancel
    std::vector<std::pair<TaskId, Callback>> frameListeners_;
    std::vector<std::pair<TaskId, Pump>> pumps_;
    uint64_t nextId_ = 1;
    int64_t frames_ = 0;
    int64_t nextFrameAt_ = 0;
    int64_t realFrameBase_ = 0;
    int64_t realFrameIndex_ = 0;
    LifeToken life_;
    // Last member: destroyed first, so no worker outlives what the loop's completions touch.
    OffloadQueue offload_;
};

// A frame listener or scheduled task owned by whoever holds this handle: destroying or resetting
// it removes the listener (or cancels the task), and does nothing when the loop is already gone.
// Clips, timers and tweens keep their loop work in one of these.
class LoopSubscription {
  public:
    LoopSubscription() = default;
    LoopSubscription(LoopSubscription&& o) noexcept { *this = std::move(o); }
    LoopSubscription& operator=(LoopSubscription&& o) noexcept;
    LoopSubscription(const LoopSubscription&) = delete;
    LoopSubscription& operator=(const LoopSubscription&) = delete;
    ~LoopSubscription() { reset(); }

    static LoopSubscription frameListener(Loop& loop, Loop::Callback fn);
    static LoopSubscription task(Loop& loop, int64_t delayMs, Loop::Callback fn);

    void reset();
    // Registered, and the loop still exists (a task that already ran still counts until reset).
    bool active() const { return kind_ != Kind::None && !life_.expired(); }
    // The loop, while it exists.
    Loop* loop() const { return life_.expired() ? nullptr : loop_; }

  private:
    enum class Kind { None, Frame, Task };
    Kind kind_ = Kind::None;
    Loop* loop_ = nullptr;
    LifeToken::Watch life_;
    Loop::TaskId id_ = 0;
};

}  // namespace platform
