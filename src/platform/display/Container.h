#pragma once
// Nodes with children. Sprite adds vector graphics drawn beneath the children; MovieClip (its own
// header) adds frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A node with an ordered list of children (bottom to top), found by index or name. Base of
// Sprite, MovieClip and Stage.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() = default;
    // Children that outlive their parent (held elsewhere) are left without one.
    ~DisplayObjectContainer() override;
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }
    bool isInteractive() const override { return true; }

    int numChildren() const { return int(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Adding a child that has another parent moves it. Each call sends "added" (bubbling) to the
    // child and "addedToStage" to it and its descendants when this container is on stage.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // "a/b/c": children by name, one level per segment. An empty segment finds nothing.
    DisplayObjectPtr getDescendant(const std::string& path) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    // Moves child to index (clamped); no added or removed notices.
    // True for the container itself and for any descendant.
    bool contains(const DisplayObject* node) const;

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    template <typename T>
    std::shared_ptr<T> child(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }

  protected:
    // Delivers added/removed-to-stage notices down a subtree, parents before children.
    static void notifyStage(DisplayObject& node, bool added);

  private:
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

// A container that also draws vector graphics beneath its children.
class Sprite : public DisplayObjectContainer {
  public:
    Sprite() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    Rect drawnContentBounds() const override { return graphics_.drawnBounds(); }
    bool hitTestContent(Point local) const override { return graphics_.hitTest(local); }
    // A sprite with buttonMode shows a hand cursor in the desktop host; it changes nothing else.
    bool buttonMode = false;

  private:
    Graphics graphics_;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
