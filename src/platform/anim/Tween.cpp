/*
 * Moves values along easing curves, with all tweens stepped from one frame listener. Tween::to
 * notes the start values, takes properties over from older tweens of the same object and puts the
 * new tween on a shared list, which keeps it alive when the caller drops the handle. On a frame,
 * TweenRunner::run walks a copy of that list and calls advance, which writes the eased values and,
 * at full progress, stops the tween before it runs the completion. The list has no lock, so all of
 * this belongs on one thread.
 */
#include "platform/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"

namespace platform {

namespace Ease {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;  // about a tenth of overshoot
constexpr double kElastic = 0.3;   // period of the spring, in units of the duration
}  // namespace
double linear(double t) {
    return t;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return t * (2 - t);
}
// Two parabolas that meet halfway: at t = 0.5 the second gives -1 + 3 * 0.5 = 0.5.
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
double cubicIn(double t) {
    return t * t * t;
}
// cubicIn turned around: u runs from -1 to 0, so t = 0.5 gives -0.125 + 1 = 0.875.
double cubicOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}
double cubicInOut(double t) {
    if (t < 0.5) return 4 * t * t * t;
    double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}
// Negative until t passes kBack / (kBack + 1), about 0.63, and lowest near t = 0.42 at about -0.1.
double backIn(double t) {
    return t * t * ((kBack + 1) * t - kBack);
}
double backOut(double t) {
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double elasticIn(double t) {
    // The ends are returned exactly because the formula itself leaves about -0.0005 at t = 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    double u = t - 1;
    return -std::pow(2, 10 * u) * std::sin((u - kElastic / 4) * 2 * kPi / kElastic);
}
double elasticOut(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The quarter-period shift starts the sine at -1, so the curve leaves from 0. At t = 0.15 the
    // sine is 1 and the result is about 1.35.
    return std::pow(2, -10 * t) * std::sin((t - kElastic / 4) * 2 * kPi / kElastic) + 1;
}
}  // namespace Ease

TweenValue TweenValue::custom(std::string key, double from, double to, std::function<void(double)> set) {
    TweenValue v(TweenProperty::Custom, to);
    v.key = std::move(key);
    v.from = from;
    v.set = std::move(set);
    return v;
}

namespace {
double read(const DisplayObject& d, TweenProperty p) {
    switch (p) {
        case TweenProperty::X:
            return d.x();
        case TweenProperty::Y:
            return d.y();
        case TweenProperty::Alpha:
            return d.alpha();
        case TweenProperty::ScaleX:
            return d.scaleX();
        case TweenProperty::ScaleY:
            return d.scaleY();
        case TweenProperty::Rotation:
            return d.rotation();
        case TweenProperty::Width:
            return d.width();
        case TweenProperty::Height:
            return d.height();
        case TweenProperty::Custom:
            break;
    }
    return 0;
}

void write(DisplayObject* d, const TweenValue& v, double value) {
    // Custom values come before the null check, since their setter needs no display object.
    if (v.property == TweenProperty::Custom) {
        if (v.set) v.set(value);
        return;
    }
    if (!d) return;
    switch (v.property) {
        case TweenProperty::X:
            d->setX(value);
            break;
        case TweenProperty::Y:
            d->setY(value);
            break;
        case TweenProperty::Alpha:
            d->setAlpha(value);
            break;
        case TweenProperty::ScaleX:
            d->setScaleX(value);
            break;
        case TweenProperty::ScaleY:
            d->setScaleY(value);
            break;
        case TweenProperty::Rotation:
            d->setRotation(value);
            break;
        case TweenProperty::Width:
            d->setWidth(value);
            break;
        case TweenProperty::Height:
            d->setHeight(value);
            break;
        case TweenProperty::Custom:
            break;
    }
}
}  // namespace

// Owns the running tweens and steps them once per display frame, from one frame listener.
struct TweenRunner {
    // Never destroyed, so tweens and their handles stay usable during shutdown.
    static std::vector<TweenPtr>& running() {
        static auto* r = new std::vector<TweenPtr>();
        return *r;
    }
    static LoopSubscription& hook() {
        static auto* h = new LoopSubscription();
        return *h;
    }
    static void ensureHook(Loop& loop) {
        // One listener serves all tweens; it is replaced only when it is inactive or belongs to
        // another loop.
        if (hook().active() && hook().loop() == &loop) return;
        hook() = LoopSubscription::frameListener(loop, [&loop] { run(loop.now()); });
    }
    static void run(int64_t now) {
        // The copy also keeps the walk valid while stop() erases from the real list, and keeps
        // each tween alive through its own step.
        auto batch = running();  // tweens started now wait for the next frame
        for (auto& t : batch) {
            if (!t->active_) continue;
            // start_ was read from the old loop's clock, so progress against this loop's time
            // would mean nothing.
            if (t->loopLife_.expired())
                t->stop();  // left over from a loop that is gone
            else
                t->advance(now);
        }
        std::erase_if(running(), [](const TweenPtr& t) { return !t->active_; });
    }
};

Tween::~Tween() = default;

// Custom values match by key alone, and only ordinary properties match by kind.
bool Tween::sameThing(const TweenValue& a, const TweenValue& b) const {
    return a.property == b.property && (a.property != TweenProperty::Custom || a.key == b.key);
}

TweenPtr Tween::to(const DisplayObjectPtr& target, double durationMs, std::vector<TweenValue> values,
                   Easing ease, std::function<void()> onComplete) {
    return to(target, durationMs, std::move(values), TweenOptions{ease, std::move(onComplete)});
}

TweenPtr Tween::to(const DisplayObjectPtr& target, double durationMs, std::vector<TweenValue> values,
                   TweenOptions options) {
    // The constructor is private, so make_shared cannot be used here.
    TweenPtr t(new Tween());
    t->target_ = target;
    t->hasTarget_ = target != nullptr;
    // A negative, infinite or NaN duration becomes 0, which ends the tween on its first step.
    t->duration_ = std::isfinite(durationMs) ? std::max(0.0, durationMs) : 0.0;
    t->ease_ = options.ease ? options.ease : Ease::quadOut;
    t->onComplete_ = std::move(options.onComplete);
    for (auto& v : values) {
        if (v.property == TweenProperty::Custom) {
            if (!v.set) continue;
        } else {
            if (!target) continue;
            // Reading the present value lets a takeover continue from where the older tween had
            // got to, without a jump. Any from given for an ordinary property is overwritten.
            v.from = read(*target, v.property);
        }
        t->values_.push_back(std::move(v));
    }
    // Takeover: older tweens of the same object give up these properties.
    if (target) {
        // A copy, because stop() below erases from the running list. The new tween is not listed
        // yet, so it cannot strip itself.
        auto others = TweenRunner::running();
        for (auto& o : others) {
            if (!o->active_ || o->target_.lock() != target) continue;
            std::erase_if(o->values_, [&](const TweenValue& ov) {
                return std::any_of(t->values_.begin(), t->values_.end(),
                                   [&](const TweenValue& nv) { return t->sameThing(ov, nv); });
            });
            // An older tween that still has other properties carries on and completes as usual;
            // one left with none stops without its onComplete.
            if (o->values_.empty()) o->stop();
        }
    }
    t->active_ = true;
    Loop* loop = Loop::currentOrNull();
    if (!loop) {
        logError("tween started without a game loop: set to its end at once");
        // start_ is still 0, so the rounded-up duration gives full progress: 250.5 ms becomes 251,
        // clamped to 1.
        t->advance(int64_t(std::ceil(t->duration_)));
        return t;
    }
    t->start_ = loop->now();
    t->loopLife_ = loop->lifeToken();
    TweenRunner::running().push_back(t);
    TweenRunner::ensureHook(*loop);
    return t;
}

void Tween::killTweensOf(const DisplayObject* target) {
    // A null would otherwise match tweens without a target and those whose object is gone, as both
    // lock to null.
    if (!target) return;
    auto all = TweenRunner::running();
    for (auto& t : all)
        if (t->active_ && t->target_.lock().get() == target) t->stop();
}

bool Tween::isTweening(const DisplayObject* target) {
    if (!target) return false;
    for (auto& t : TweenRunner::running())
        if (t->active_ && t->target_.lock().get() == target) return true;
    return false;
}

void Tween::stop() {
    if (!active_) return;
    active_ = false;
    // Dropped from the running list after the current frame's step, or now when idle.
    auto& r = TweenRunner::running();
    auto it = std::find_if(r.begin(), r.end(), [this](const TweenPtr& p) { return p.get() == this; });
    if (it != r.end()) {
        // Without this reference the erase could destroy the tween while its own method is
        // running.
        TweenPtr keep = *it;  // the list may hold the last reference
        r.erase(it);
    }
}

void Tween::advance(int64_t now) {
    std::shared_ptr<DisplayObject> target = target_.lock();
    // hasTarget_ tells an object that has died from a tween that never had one and runs on custom
    // setters alone.
    if (hasTarget_ && !target) {
        stop();
        return;
    }
    // Progress comes from elapsed time, so slow frames do not lengthen the tween. With start 1000,
    // duration 200 and now 1050, p is 0.25; quadOut makes it 0.4375, so a move from 0 to 80 writes
    // 35.
    const double p = duration_ <= 0 ? 1.0 : std::clamp(double(now - start_) / duration_, 0.0, 1.0);
    const double eased = p >= 1 ? 1.0 : ease_(p);
    // Size and active_ are checked again on each pass because a setter may stop this tween or
    // strip its values.
    for (size_t i = 0; i < values_.size() && active_; ++i) {
        const TweenValue v = values_[i];  // a setter may start a tween that takes this one over
        write(target.get(), v, p >= 1 ? v.to : v.from + (v.to - v.from) * eased);
    }
    if (p >= 1 && active_) {
        // Moved out first, so the callback runs from a local after the tween has left the list,
        // and may start a new tween on the same object.
        auto done = std::move(onComplete_);
        stop();
        if (done) done();
    }
}

}  // namespace platform
