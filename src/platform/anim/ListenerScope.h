#pragma once
// Everything one owner (a screen, a popup, a tool) subscribes to, undone in one call. A screen
// keeps one ListenerScope and routes through it its stage and node listeners, timers, tweens,
// frame listeners, delayed calls and in-flight loads or requests; removeListeners() calls
// clear(), and the destructor does the same, so nothing outlives the screen's time on stage.
//
// clear() is safe from inside one of the scope's own listeners or timer ticks: every callback
// the scope hands out checks the scope first, so a listener already snapshotted by a dispatch
// under way, or a completion already posted to the loop, is not called once the scope was
// cleared. Targets are held weakly: a node destroyed before the clear needs no removal.
// After clear() the scope can be used again (a screen that is set up anew).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Timer.h"
#include "platform/anim/Tween.h"
#include "platform/core/LifeToken.h"
#include "platform/display/Event.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Signal.h"

namespace platform {

class ListenerScope {
  public:
    ListenerScope() = default;
    ~ListenerScope() { clear(); }
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;

    // A listener on a node, the stage or any other dispatcher; removed by clear().
    void listen(EventDispatcher& target, const std::string& type, Listener fn, bool useCapture = false,
                int priority = 0);

    // A timer that belongs to the scope: clear() stops it and drops its listeners. Listen to it
    // with listen(*timer, ...) or keep the pointer to start and stop it.
    std::shared_ptr<Timer> timer(double delayMs, int repeatCount = 0);

    // A tween started now and stopped by clear() (its onComplete does not run after that).
    TweenPtr tween(const DisplayObjectPtr& target, double durationMs, std::vector<TweenValue> values,
                   TweenOptions options = {});

    // Called once per display frame until clear().
    void onFrame(Loop::Callback fn);
    // Called once after delayMs unless clear() comes first.
    void after(int64_t delayMs, Loop::Callback fn);
    // Takes over a loop subscription made elsewhere.
    void adopt(LoopSubscription subscription);

    // A listener on a signal (the device's activate, an advert's events ...), removed by clear()
    // and silent from then on, even in a delivery already under way.
    template <typename... Args, typename F>
    void connect(Signal<Args...>& signal, F fn) {
        adopt(signal.connect(guard(std::move(fn))));
    }
    // Takes over a signal connection made elsewhere.
    void adopt(Connection connection);

    // Any other undo: abort a request, cancel a loader or a picture queue. Runs at clear().
    void onClear(std::function<void()> undo);

    // Wraps a completion (an HTTP reply, a decode, a signal listener) so that it does nothing
    // once the scope was cleared or destroyed.
    template <typename F>
    auto guard(F fn) {
        return [alive = generation_.watch(), fn = std::move(fn)](auto&&... args) {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Undoes everything recorded, in reverse order of recording.
    void clear();
    // Number of live records (listeners, timers, tweens, subscriptions, undos).
    size_t size() const { return undo_.size() + subscriptions_.size(); }

  private:
    // Replaced by clear(): callbacks handed out before it see their generation expire.
    LifeToken generation_;
    std::vector<std::function<void()>> undo_;
    std::vector<LoopSubscription> subscriptions_;
};

}  // namespace platform
