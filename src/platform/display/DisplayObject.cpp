#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/SceneDamage.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace platform {

uint64_t DisplayObject::revision_ = 1;
int DisplayObject::masksInUse_ = 0;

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

// Nodes with an enterFrame listener get one notice per display frame while they are on stage.
// The list holds plain pointers: a node takes itself out when destroyed, and entries emptied
// during a round are skipped and compacted afterwards.
struct EnterFrameNotices {
    // Never destroyed: nodes held by globals may still leave it during shutdown.
    static std::vector<DisplayObject*>& list() {
        static auto* l = new std::vector<DisplayObject*>();
        return *l;
    }
    static LoopSubscription& hook() {
        static auto* h = new LoopSubscription();
        return *h;
    }
    static void ensureHook() {
        Loop* loop = Loop::currentOrNull();
        if (!loop) return;
        if (hook().active() && hook().loop() == loop) return;
        hook() = LoopSubscription::frameListener(*loop, [] { run(); });
    }
    static void add(DisplayObject* d) {
        d->enterFrameRegistered_ = true;
        list().push_back(d);
        ensureHook();
    }
    static void remove(DisplayObject* d) {
        d->enterFrameRegistered_ = false;
        for (auto& p : list())
            if (p == d) p = nullptr;
    }
    static void run() {
        auto& l = list();
        const size_t count = l.size();  // nodes that start listening now wait for the next frame
        for (size_t i = 0; i < count; ++i) {
            DisplayObject* d = l[i];
            if (!d) continue;
            if (!d->hasEventListener(Event::ENTER_FRAME)) {
                remove(d);
                continue;
            }
            if (!d->stage()) continue;
            auto keep = d->self();
            Event e(Event::ENTER_FRAME);
            d->EventDispatcher::dispatchEvent(e);
        }
        std::erase(l, nullptr);
    }
};

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask shows as itself again where it stands.
    if (mask_) mask_->maskUsersChanged(-1);
    if (enterFrameRegistered_) EnterFrameNotices::remove(this);
}

void DisplayObject::listenerAdded(const std::string& type) {
    if (type == Event::ENTER_FRAME) {
        if (!enterFrameRegistered_)
            EnterFrameNotices::add(this);
        else
            EnterFrameNotices::ensureHook();
    }
}

Stage* DisplayObject::stage() const {
    if (!parent_) return rootStage();
    DisplayObject* top = parent_;
    while (top->parent_) top = top->parent_;
    return top->rootStage();
}

void DisplayObject::markSceneChanged() {
    ++revision_;
    SceneDamage::shared().addEverywhere();
}

namespace {
bool anyMaskBelow(const DisplayObject& n) {
    if (const auto* c = n.asContainer()) {
        for (const auto& k : c->children())
            if (k->isMaskOfSomething() || anyMaskBelow(*k)) return true;
    }
    return false;
}
}  // namespace

void DisplayObject::markDrawnArea() const {
    // Does this node show? On the stage under shown parents, or as (part of) a mask, which
    // masks wherever it is and however hidden it is itself; under a hidden parent it does not.
    bool shows = false;
    for (const DisplayObject* n = this; n; n = n->parent_) {
        if (n->maskUsers_ > 0) {
            shows = true;
            break;
        }
        if (!n->visible_) break;
        if (!n->parent_) shows = dynamic_cast<const Stage*>(n) != nullptr;
    }
    // Masks inside move with this node wherever it is, and mask in the root's space.
    const bool masksInside = masksInUse_ > 0 && anyMaskBelow(*this);
    if (!shows && !masksInside) return;
    const Matrix m = concatenatedMatrix();
    Rect area = m.applyBounds(drawnBounds());
    if (masksInside) area = area.united(boundsUnder(m));
    SceneDamage::shared().add(area);
}

void DisplayObject::forgetDrawnBounds() {
    for (DisplayObject* n = this; n; n = n->parent_) n->drawnValid_ = false;
}

void DisplayObject::endChange(bool contentChanged) {
    if (contentChanged)
        forgetDrawnBounds();
    else if (parent_)
        parent_->forgetDrawnBounds();
    markDrawnArea();
    ++revision_;
}

Rect DisplayObject::drawnBounds() const {
    if (!drawnValid_) {
        Rect r = drawnContentBounds();
        if (const auto* c = asContainer()) {
            for (const auto& k : c->children())
                if (k->visible_ && k->maskUsers_ == 0)
                    r = r.united(k->matrix().applyBounds(k->drawnBounds()));
        }
        drawnBounds_ = r;
        drawnValid_ = true;
    }
    return drawnBounds_;
}

void DisplayObject::setX(double v) {
    if (x_ == v) return;
    beginChange();
    x_ = v;
    matrixValid_ = false;
    endChange(false);
}
void DisplayObject::setY(double v) {
    if (y_ == v) return;
    beginChange();
    y_ = v;
    matrixValid_ = false;
    endChange(false);
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (scaleX_ == v) return;
    beginChange();
    scaleX_ = v;
    matrixValid_ = false;
    endChange(false);
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ == v) return;
    beginChange();
    scaleY_ = v;
    matrixValid_ = false;
    endChange(false);
}
void DisplayObject::setRotation(double degrees) {
    double r = normaliseDegrees(degrees);
    if (rotation_ == r) return;
    beginChange();
    rotation_ = r;
    matrixValid_ = false;
    endChange(false);
}

Matrix DisplayObject::matrix() const {
    if (!matrixValid_) {
        double r = rotation_ * kDeg, r2 = (rotation_ + skew_) * kDeg;
        matrix_ = {scaleX_ * std::cos(r),
                   scaleX_ * std::sin(r),
                   -scaleY_ * std::sin(r2),
                   scaleY_ * std::cos(r2),
                   x_,
                   y_};
        matrixValid_ = true;
    }
    return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
    beginChange();
    x_ = m.tx;
    y_ = m.ty;
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    double rot = std::atan2(m.b, m.a);
    double rot2 = std::atan2(-m.c, m.d);
    if (m.determinant() < 0) {
        // A reflection is either a negative x scale or a negative y scale under another
        // rotation. Keep the one the node already has, so that setMatrix(matrix()) of a
        // horizontally flipped node leaves scaleX negative.
        if (scaleX_ < 0 && scaleY_ >= 0) {
            sx = -sx;
            rot = std::atan2(-m.b, -m.a);
        } else {
            sy = -sy;
            rot2 = std::atan2(m.c, -m.d);
        }
    }
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = normaliseDegrees(rot / kDeg);
    skew_ = normaliseDegrees((rot2 - rot) / kDeg);
    if (std::abs(skew_) < 1e-9) skew_ = 0;
    // The matrix reads back exactly as given; the properties are its decomposition.
    matrix_ = m;
    matrixValid_ = true;
    endChange(false);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
    return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* targetSpace) const {
    // Up to an ancestor the product is exact; only other spaces need an inverse.
    Matrix m;
    for (const DisplayObject* n = this; n; n = n->parent_) {
        if (n == targetSpace) return m;
        m = m.then(n->matrix());
    }
    if (!targetSpace) return m;
    return m.then(targetSpace->concatenatedMatrix().inverted());
}

void DisplayObject::setAlpha(double a) {
    a = std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 1.0;
    if (alpha_ == a) return;
    beginChange();
    alpha_ = a;
    endChange(false);
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    beginChange();
    visible_ = v;
    endChange(false);
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    beginChange();
    colorTransform_ = ct;
    endChange(false);
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    auto own = [](const DisplayObject& n) {
        ColorTransform c = n.colorTransform_;
        c.alphaMultiplier *= n.alpha_;
        return c;
    };
    ColorTransform out = own(*this);
    for (const DisplayObject* p = parent_; p; p = p->parent_) out = out.then(own(*p));
    return out;
}

void DisplayObject::setColorMatrix(std::optional<ColorMatrix> cm) {
    beginChange();
    colorMatrix_ = std::move(cm);
    endChange(false);
}
void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;  // a node cannot clip itself
    if (m == mask_) return;
    // A mask only takes away, so what changes lies within this node's own area.
    beginChange();
    std::shared_ptr<DisplayObject> old = std::move(mask_);
    mask_ = std::move(m);
    if (old) old->maskUsersChanged(-1);
    if (mask_) mask_->maskUsersChanged(+1);
    endChange(false);
}

void DisplayObject::maskUsersChanged(int delta) {
    // A node that starts masking stops showing as itself, and the other way round.
    beginChange();
    const bool before = maskUsers_ > 0;
    maskUsers_ += delta;
    const bool after = maskUsers_ > 0;
    if (after != before) masksInUse_ += after ? 1 : -1;
    endChange(false);
}

Rect DisplayObject::boundsUnder(const Matrix& toTarget) const {
    Rect out = toTarget.applyBounds(contentBounds());
    if (const auto* c = asContainer()) {
        for (auto& child : c->children())
            out = out.united(child->boundsUnder(child->matrix().then(toTarget)));
    }
    return out;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(targetSpace ? transformTo(targetSpace) : Matrix{});
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

double DisplayObject::width() const {
    return boundsUnder(matrix()).width;
}
double DisplayObject::height() const {
    return boundsUnder(matrix()).height;
}

void DisplayObject::setWidth(double w) {
    Rect local = getBounds(this);
    if (local.width <= 0 || !std::isfinite(w) || w < 0) return;
    const double sign = scaleX_ < 0 ? -1 : 1;
    const Matrix m = matrix();
    if (m.b == 0 && m.c == 0) {
        setScaleX(sign * w / local.width);
        return;
    }
    // Rotated or skewed: the box is |a| w + |c| h wide, and only a follows the x scale.
    const double cosR = std::abs(std::cos(rotation_ * kDeg));
    const double rest = std::abs(m.c) * local.height;
    if (cosR > 1e-9 && w > rest) {
        setScaleX(sign * (w - rest) / (cosR * local.width));
        return;
    }
    // Out of reach of the x scale alone (turned by about 90 degrees): scale both ways.
    double current = width();
    if (current <= 0) return;
    beginChange();
    scaleX_ *= w / current;
    scaleY_ *= w / current;
    matrixValid_ = false;
    endChange(false);
}

void DisplayObject::setHeight(double h) {
    Rect local = getBounds(this);
    if (local.height <= 0 || !std::isfinite(h) || h < 0) return;
    const double sign = scaleY_ < 0 ? -1 : 1;
    const Matrix m = matrix();
    if (m.b == 0 && m.c == 0) {
        setScaleY(sign * h / local.height);
        return;
    }
    // The box is |b| w + |d| h high, and only d follows the y scale.
    const double cosR = std::abs(std::cos((rotation_ + skew_) * kDeg));
    const double rest = std::abs(m.b) * local.width;
    if (cosR > 1e-9 && h > rest) {
        setScaleY(sign * (h - rest) / (cosR * local.height));
        return;
    }
    double current = height();
    if (current <= 0) return;
    beginChange();
    scaleX_ *= h / current;
    scaleY_ *= h / current;
    matrixValid_ = false;
    endChange(false);
}

bool DisplayObject::dispatchEvent(Event& event) {
    // The path is fixed now and held alive, so listeners may reshape or drop the tree freely. A
    // node that no shared_ptr owns yet (a parent still in its constructor) takes part unheld.
    std::vector<DisplayObject*> path;  // ancestors, nearest first
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    if (auto s = weak_from_this().lock()) keep.push_back(std::move(s));
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        path.push_back(p);
        if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
    }
    beginDispatch(event);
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
        for (DisplayObject* p : path) {
            if (event.propagationStopped()) break;
            p->invokeListeners(event, false);
        }
    }
    event.currentTarget = nullptr;
    event.eventPhase = EventPhase::None;
    return !event.isDefaultPrevented();
}

}  // namespace platform
