#include "platform/display/Stage.h"

#include <cmath>

namespace platform {
namespace {

// The point in node's own space, from a point in its parent's. A node squashed to nothing
// (scale 0) covers no point.
bool toLocal(const DisplayObject& node, Point parentPoint, Point& out) {
    const Matrix m = node.matrix();
    const double det = m.determinant();
    if (det == 0 || !std::isfinite(det)) return false;
    out = m.inverted().apply(parentPoint);
    return true;
}

bool insideMask(const DisplayObject& mask, Point stagePoint);

// Geometry only: does the point fall on anything the subtree draws? Visibility, masks and
// mask-only nodes count; the mouse flags do not.
bool drawsAt(const DisplayObject& node, Point local, Point stagePoint, bool checkSelf) {
    if (checkSelf) {
        if (!node.visible() || node.isMaskOfSomething()) return false;
        if (node.mask() && !insideMask(*node.mask(), stagePoint)) return false;
    }
    if (node.hitTestContent(local)) return true;
    if (const auto* c = node.asContainer()) {
        for (auto& kid : c->children()) {
            Point p;
            if (toLocal(*kid, local, p) && drawsAt(*kid, p, stagePoint, true)) return true;
        }
    }
    return false;
}

// A mask is tested in its own place, wherever it lives; being hidden does not stop it masking.
bool insideMask(const DisplayObject& mask, Point stagePoint) {
    const Matrix m = mask.concatenatedMatrix();
    const double det = m.determinant();
    if (det == 0 || !std::isfinite(det)) return false;
    return drawsAt(mask, m.inverted().apply(stagePoint), stagePoint, false);
}

struct Hit {
    bool hit = false;                 // something of the subtree is under the point
    DisplayObject* target = nullptr;  // the interactive node that takes it; null: the container above
};

Hit findTarget(DisplayObject& node, Point local, Point stagePoint) {
    if (!node.visible() || node.isMaskOfSomething()) return {};
    if (node.mask() && !insideMask(*node.mask(), stagePoint)) return {};
    auto* c = node.asContainer();
    if (!c) {
        // A disabled leaf lets the pointer through to whatever lies beneath it.
        if (!node.mouseEnabled() || !node.hitTestContent(local)) return {};
        return {true, node.isInteractive() ? &node : nullptr};
    }
    if (!c->mouseChildren()) {
        if (!node.mouseEnabled() || !drawsAt(node, local, stagePoint, false)) return {};
        return {true, &node};
    }
    const auto& kids = c->children();
    for (size_t i = kids.size(); i-- > 0;) {
        Point p;
        if (!toLocal(*kids[i], local, p)) continue;
        Hit h = findTarget(*kids[i], p, stagePoint);
        if (!h.hit) continue;
        if (h.target) return h;
        // Plain drawings belong to this container; a disabled container's own art lets the
        // pointer through to the children beneath.
        if (node.mouseEnabled()) return {true, &node};
    }
    if (node.mouseEnabled() && node.hitTestContent(local)) return {true, &node};
    return {};
}

}  // namespace

Stage::Stage() {
    setName("stage");
}

Rect Stage::visibleAreaFor(int screenWidthPx, int screenHeightPx) {
    if (screenWidthPx <= 0 || screenHeightPx <= 0) return {0, 0, kWidth, kHeight};
    const double h = kWidth * screenHeightPx / screenWidthPx;
    if (!(h > kHeight)) return {0, 0, kWidth, kHeight};
    return {0, (kHeight - h) / 2, kWidth, h};
}

void Stage::setVisibleRect(Rect visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markSceneChanged();
}

void Stage::setFocus(const TextFieldPtr& field) {
    if (focus_ == field) return;
    TextFieldPtr old = focus_;
    focus_ = field;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    // A focus-out handler may have moved the focus on already.
    if (field && focus_ == field) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        field->dispatchEvent(in);
    }
    markSceneChanged();
}

DisplayObjectPtr Stage::hitTest(Point stagePoint) {
    Point local;
    if (!toLocal(*this, stagePoint, local)) return nullptr;
    Hit h = findTarget(*this, local, stagePoint);
    if (!h.hit || !h.target || h.target == this) return nullptr;
    return h.target->self();
}

}  // namespace platform
