#pragma once
// A node of the display tree: transform, alpha, visibility, colour transform and filter, mask,
// interaction flags and a property bag. Nodes are held by std::shared_ptr; a parent holds its
// children, a child knows its parent by a plain pointer that the parent clears on removal.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geom.h"
#include "platform/display/Event.h"

namespace platform {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    // Type tests without RTTI noise at call sites.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    // Interactive nodes (containers, text fields) can be the target of pointer events; a hit on
    // a plain drawing (Shape, Bitmap) goes to the container it is in.
    virtual bool isInteractive() const { return false; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this node is on, or null when it is not on the display list.
    Stage* stage() const;
    // The owning pointer of this node, or null while no shared_ptr owns it (inside a constructor).
    std::shared_ptr<DisplayObject> self() {
        return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
    }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, normalised to -180..180
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    void setRotation(double degrees);

    // Local transform (to the parent's space). setMatrix decomposes into position, scale,
    // rotation and skew, so any affine matrix round-trips.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // Transform from this node's space to the stage (or the root of its tree when off stage).
    Matrix concatenatedMatrix() const;
    // Transform from this node's space into targetSpace's (null: the root's space).
    Matrix transformTo(const DisplayObject* targetSpace) const;

    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    // What reaches the screen: this node's colour transform with its alpha folded into the alpha
    // multiplier, then each parent's in turn.
    ColorTransform concatenatedColorTransform() const;
    const std::optional<ColorMatrix>& colorMatrix() const { return colorMatrix_; }
    void setColorMatrix(std::optional<ColorMatrix> cm);

    // Any display object can mask this one; only the mask's filled area shows. The mask is not
    // drawn itself and may live anywhere in the tree (or nowhere).
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMaskOfSomething() const { return maskUsers_ > 0; }

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Free-form values attached by game code (a contest id kept on a row, ...).
    std::map<std::string, std::any>& props() { return props_; }
    const std::map<std::string, std::any>& props() const { return props_; }

    // Bounds of this node and its children in targetSpace (null: this node's own space). Hidden
    // children count; masks do not clip.
    Rect getBounds(const DisplayObject* targetSpace) const;
    // Bounds of what this node itself draws (graphics, pixels, text), in its own space.
    virtual Rect contentBounds() const { return {}; }
    // The same for drawing: smoothed pictures reach a little past their own edge.
    virtual Rect drawnContentBounds() const { return contentBounds(); }
    // What this node and its shown children draw, in its own space: hidden children and masks
    // are left out. The renderer skips whole subtrees by it and the damage record marks it; it is
    // kept until a change in the subtree.
    Rect drawnBounds() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Size in the parent's space; the setters scale the node to reach it (a rotated node is
    // measured through the box of its own bounds).
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Does the point (this node's own coordinates) fall on something this node itself draws?
    // Containers test their children separately. Implemented by Shape, Bitmap, TextField, ...
    virtual bool hitTestContent(Point local) const {
        (void)local;
        return false;
    }

    // Events: dispatch through the display path (capture from the root, target, bubble back).
    bool dispatchEvent(Event& event) override;

    // Every visible change anywhere bumps one counter; the renderer redraws only when it moved.
    static uint64_t sceneRevision() { return revision_; }
    // A visible change whose place is not known (pixels edited in place): the next frame is
    // drawn whole.
    static void markSceneChanged();

    // Brackets a visible change of this node, so the renderer redraws only where it shows:
    // beginChange() marks the stage area the node covers before the change, endChange() the
    // area after it and bumps the revision. contentChanged: what the node draws in its own
    // space changed (graphics, pixels, text, children), not only where or how it is shown.
    // Nodes that show nowhere (off stage, under a hidden parent) mark nothing.
    void beginChange() { markDrawnArea(); }
    void endChange(bool contentChanged);

  protected:
    friend class DisplayObjectContainer;
    virtual void setParent(DisplayObjectContainer* p) { parent_ = p; }
    // The stage, when this node is one (the root of the tree it heads).
    virtual Stage* rootStage() const { return nullptr; }
    // Called when this node arrives on or leaves the stage, just before its addedToStage or
    // removedFromStage notice (clips start and stop ticking here).
    virtual void stageChanged(bool onStage) { (void)onStage; }
    void listenerAdded(const std::string& type) override;

    // Drops the kept drawn bounds of this node and its parents.
    void forgetDrawnBounds();

  private:
    friend struct EnterFrameNotices;
    Rect boundsUnder(const Matrix& toTarget) const;
    void markDrawnArea() const;
    void maskUsersChanged(int delta);
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Rect drawnBounds_;
    mutable bool drawnValid_ = false;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skew_ = 0;
    // matrix() is read by every bounds, hit test and draw; it is rebuilt only after a change.
    mutable Matrix matrix_;
    mutable bool matrixValid_ = true;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    ColorTransform colorTransform_;
    std::optional<ColorMatrix> colorMatrix_;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    bool enterFrameRegistered_ = false;  // in the per-frame notice list
    std::map<std::string, std::any> props_;
    static uint64_t revision_;
    static int masksInUse_;  // nodes that mask something; none: no subtree needs a look for masks
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
