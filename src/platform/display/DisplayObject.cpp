#include "platform/display/DisplayObject.h"

#include <cmath>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace platform {

uint64_t DisplayObject::revision_ = 1;

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;
double normaliseDegrees(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(n));
}

void DisplayObject::setX(double v) {
    if (x_ == v) return;
    x_ = v;
    markSceneChanged();
}
void DisplayObject::setY(double v) {
    if (y_ == v) return;
    y_ = v;
    markSceneChanged();
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
    markSceneChanged();
}
void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
    markSceneChanged();
}
void DisplayObject::setRotation(double degrees) {
    rotation_ = normaliseDegrees(degrees);
    markSceneChanged();
}

Matrix DisplayObject::matrix() const {
    double r = rotation_ * kDeg, r2 = (rotation_ + skew_) * kDeg;
    return {scaleX_ * std::cos(r), scaleX_ * std::sin(r), -scaleY_ * std::sin(r2), scaleY_ * std::cos(r2), x_, y_};
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    double sx = std::sqrt(m.a * m.a + m.b * m.b);
    double sy = std::sqrt(m.c * m.c + m.d * m.d);
    double rot = std::atan2(m.b, m.a);
    double rot2 = std::atan2(-m.c, m.d);
    // A reflection shows as a negative vertical scale.
    if (m.determinant() < 0) {
        sy = -sy;
        rot2 = std::atan2(m.c, -m.d);
    }
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = normaliseDegrees(rot / kDeg);
    skew_ = normaliseDegrees((rot2 - rot) / kDeg);
    if (std::abs(skew_) < 1e-9) skew_ = 0;
    markSceneChanged();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
    return m;
}

void DisplayObject::setAlpha(double a) {
    alpha_ = std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 1.0;
    markSceneChanged();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    markSceneChanged();
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    colorTransform_ = ct;
    markSceneChanged();
}
void DisplayObject::setColorMatrix(std::optional<ColorMatrix> cm) {
    colorMatrix_ = std::move(cm);
    markSceneChanged();
}
void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUsers_;
    markSceneChanged();
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    // Transform from this node's space into targetSpace.
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace) toTarget = toTarget.then(targetSpace->concatenatedMatrix().inverted());
    else toTarget = Matrix{};
    Rect out = toTarget.applyBounds(contentBounds());
    if (auto* c = const_cast<DisplayObject*>(this)->asContainer()) {
        for (auto& child : c->children()) {
            Rect cb = child->getBounds(targetSpace ? targetSpace : this);
            out = out.united(cb);
        }
    }
    return out;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

double DisplayObject::width() const {
    return parent_ ? getBounds(parent_).width : matrix().applyBounds(getBounds(this)).width;
}
double DisplayObject::height() const {
    return parent_ ? getBounds(parent_).height : matrix().applyBounds(getBounds(this)).height;
}

void DisplayObject::setWidth(double w) {
    Rect local = getBounds(this);
    if (local.width <= 0) return;
    double cos = std::abs(std::cos(rotation_ * kDeg));
    double base = local.width * (cos > 1e-9 ? cos : 1);
    setScaleX((scaleX_ < 0 ? -1 : 1) * w / base);
}
void DisplayObject::setHeight(double h) {
    Rect local = getBounds(this);
    if (local.height <= 0) return;
    double cos = std::abs(std::cos(rotation_ * kDeg));
    double base = local.height * (cos > 1e-9 ? cos : 1);
    setScaleY((scaleY_ < 0 ? -1 : 1) * h / base);
}

bool DisplayObject::dispatchEvent(Event& event) {
    // The path is fixed now and held alive, so listeners may reshape the tree freely.
    std::vector<std::shared_ptr<EventDispatcher>> path;  // target first, then ancestors
    std::shared_ptr<EventDispatcher> self;
    try {
        self = shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        return EventDispatcher::dispatchEvent(event);
    }
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
    event.target = this;
    event.eventPhase = EventPhase::Capturing;
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
        (*it)->invokeListeners(event, true);
    if (!event.propagationStopped()) {
        event.eventPhase = EventPhase::AtTarget;
        invokeListeners(event, false);
    }
    if (event.bubbles) {
        event.eventPhase = EventPhase::Bubbling;
        for (auto& p : path) {
            if (event.propagationStopped()) break;
            p->invokeListeners(event, false);
        }
    }
    event.currentTarget = nullptr;
    event.eventPhase = EventPhase::None;
    return !event.isDefaultPrevented();
}

}  // namespace platform
