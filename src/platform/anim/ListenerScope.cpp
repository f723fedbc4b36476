/*
 * Pairs each registration with a way to undo it: an entry in undo_, or a loop subscription that is
 * dropped. Callbacks registered here also pass through guard, so they fall silent when clear()
 * renews the generation, even before their own undo has run.
 */
#include "platform/anim/ListenerScope.h"

namespace platform {

void ListenerScope::listen(EventDispatcher& target, const std::string& type, Listener fn, bool useCapture,
                           int priority) {
    // An empty function must stop here: wrapped by guard it would look callable and throw when
    // called.
    if (!fn) return;
    ListenerId id = target.addEventListener(type, guard(std::move(fn)), useCapture, priority);
    LifeToken::Watch life = target.lifeToken();
    EventDispatcher* raw = &target;
    // The raw pointer is used only while the target's life token still holds.
    undo_.push_back([life, raw, id] {
        if (!life.expired()) raw->removeEventListener(id);
    });
}

std::shared_ptr<Timer> ListenerScope::timer(double delayMs, int repeatCount) {
    auto t = std::make_shared<Timer>(delayMs, repeatCount);
    // The undo shares ownership, so the timer lives until clear() even if the caller drops the
    // pointer.
    undo_.push_back([t] {
        t->stop();
        t->removeAllEventListeners();
    });
    return t;
}

TweenPtr ListenerScope::tween(const DisplayObjectPtr& target, double durationMs,
                              std::vector<TweenValue> values, TweenOptions options) {
    if (options.onComplete) options.onComplete = guard(std::move(options.onComplete));
    TweenPtr t = Tween::to(target, durationMs, std::move(values), std::move(options));
    // Held weakly, so the scope does not keep a finished tween alive.
    std::weak_ptr<Tween> weak = t;
    undo_.push_back([weak] {
        if (auto live = weak.lock()) live->stop();
    });
    return t;
}

void ListenerScope::onFrame(Loop::Callback fn) {
    if (!fn) return;
    subscriptions_.push_back(LoopSubscription::frameListener(Loop::current(), guard(std::move(fn))));
}

void ListenerScope::after(int64_t delayMs, Loop::Callback fn) {
    if (!fn) return;
    subscriptions_.push_back(LoopSubscription::task(Loop::current(), delayMs, guard(std::move(fn))));
}

void ListenerScope::adopt(LoopSubscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void ListenerScope::adopt(Connection connection) {
    // Shared so the undo stays copyable; the signal may be long gone by the clear.
    auto held = std::make_shared<Connection>(std::move(connection));
    undo_.push_back([held] { held->disconnect(); });
}

void ListenerScope::onClear(std::function<void()> undo) {
    if (undo) undo_.push_back(std::move(undo));
}

void ListenerScope::clear() {
    // New generation first: whatever the undos trigger (a cancel that reports synchronously, a
    // listener still in a dispatch snapshot) finds the old callbacks dead.
    generation_.renew();
    // Both lists move to locals first, so an undo that registers something new does not change the
    // vector being walked; the new record stays for the next clear().
    std::vector<std::function<void()>> undo = std::move(undo_);
    undo_.clear();
    std::vector<LoopSubscription> subs = std::move(subscriptions_);
    subscriptions_.clear();
    // Reverse order takes a listener off a scope timer before the timer's own undo stops it.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    subs.clear();
}

}  // namespace platform
