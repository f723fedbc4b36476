/*
 * Passes bounds and hit tests on to the Graphics it owns, so what is drawn there decides where the
 * node is and what it covers.
 */
#pragma once
// A leaf node that draws vector graphics.
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

class Shape : public DisplayObject {
  public:
    // The drawing reports its changes to this node.
    Shape() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    Rect drawnContentBounds() const override { return graphics_.drawnBounds(); }
    bool hitTestContent(Point local) const override { return graphics_.hitTest(local); }

  private:
    Graphics graphics_;
};

}  // namespace platform
