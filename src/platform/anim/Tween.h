#pragma once
// Animated moves and fades: a Tween takes properties of a display object (x, y, alpha, scale,
// rotation, width, height) or custom setters from their present values to target values over a
// duration, with an easing curve, advancing on display frames. The last step sets the exact end
// values, then onComplete runs. Screens start them with Tween::to and forget the handle, or keep
// it to stop the tween. A tween holds its object weakly and ends quietly when the object is
// gone; a new tween of the same property of the same object takes that property over; and
// Tween::killTweensOf stops everything that moves an object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LifeToken.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
namespace Ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double backIn(double t);   // pulls back a little before it goes
double backOut(double t);  // overshoots a little and settles
double elasticIn(double t);
double elasticOut(double t);  // springs past the end and back
}  // namespace Ease

using Easing = double (*)(double);

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height, Custom };

// One property and where it goes. A custom value names itself (the key decides takeover) and
// brings its start value and setter.
struct TweenValue {
    TweenValue(TweenProperty property, double to) : property(property), to(to) {}
    static TweenValue custom(std::string key, double from, double to, std::function<void(double)> set);

    TweenProperty property;
    double to;
    std::string key;
    double from = 0;
    std::function<void(double)> set;
};

struct TweenOptions {
    Easing ease = Ease::quadOut;  // the default curve: a gentle ease-out
    std::function<void()> onComplete;
};

class Tween {
  public:
    using Ptr = std::shared_ptr<Tween>;

    // Starts now from the present values; the first step comes with the next display frame.
    // target may be null when every value is custom. Without a game loop the end values are
    // set at once (and onComplete runs).
    static Ptr to(const DisplayObjectPtr& target, double durationMs, std::vector<TweenValue> values,
                  TweenOptions options = {});
    static Ptr to(const DisplayObjectPtr& target, double durationMs, std::vector<TweenValue> values,
                  Easing ease, std::function<void()> onComplete = {});

    // Stops every tween of target where it is, without their onComplete.
    static void killTweensOf(const DisplayObject* target);
    static bool isTweening(const DisplayObject* target);

    // Stops where it is; onComplete does not run.
    void stop();
    bool active() const { return active_; }
    double durationMs() const { return duration_; }

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

  private:
    friend struct TweenRunner;
    Tween() = default;
    void advance(int64_t now);
    bool sameThing(const TweenValue& a, const TweenValue& b) const;
    std::weak_ptr<DisplayObject> target_;
    bool hasTarget_ = false;
    std::vector<TweenValue> values_;
    double duration_ = 0;
    int64_t start_ = 0;
    Easing ease_ = Ease::quadOut;
    std::function<void()> onComplete_;
    LifeToken::Watch loopLife_;
    bool active_ = false;
};

using TweenPtr = Tween::Ptr;

}  // namespace platform
