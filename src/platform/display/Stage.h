#pragma once
// The root of the display tree: the 768 x 1024 logical stage. Hosts feed it pointer, key and
// text input (input/), the renderer draws it, the driver finds nodes under it by path. The
// host also tells it how much of the plane around it the device shows (visibleRect()), which
// the renderer, the window and the driver use.
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace platform {

// The root of the display tree, made once by the host.
class Stage : public DisplayObjectContainer {
  public:
    static constexpr double kWidth = 768;
    static constexpr double kHeight = 1024;

    Stage();
    double stageWidth() const { return kWidth; }
    double stageHeight() const { return kHeight; }

    // What of the plane the device shows, in stage units: the stage scaled to fit the screen's
    // width, so a screen taller than 3:4 also shows bands above y 0 and below 1024 (a phone of
    // 1080 x 1920 pixels: 768 x 1365.33, from y -170.67). Wider screens and bad sizes show the
    // stage itself.
    static Rect visibleAreaFor(int screenWidthPx, int screenHeightPx);
    Rect visibleRect() const { return visible_; }
    // Set by the host from the device profile at start; the stage itself when never set.
    void setVisibleRect(Rect visible);

    // The input field with keyboard focus, or null.
    TextField* focus() const { return focus_.get(); }
    void setFocus(const TextFieldPtr& field);

    // The innermost interactive node under a stage point, or null when only the stage is there.
    // Hidden nodes and nodes that serve as masks take no hits; a masked node only inside its
    // mask's drawn area; fills of alpha 0 do take hits. A plain drawing (Shape, Bitmap) hands its
    // hit to its container, and a container with mouseChildren false takes the hits of all its
    // children. mouseEnabled false lets the pointer through to what lies beneath (a container's
    // interactive children still take theirs).
    DisplayObjectPtr hitTest(Point stagePoint);

  protected:
    Stage* rootStage() const override { return self_; }

  private:
    Stage* const self_ = this;  // what the root of the tree hands out as its stage
    TextFieldPtr focus_;
    Rect visible_{0, 0, kWidth, kHeight};
};

}  // namespace platform
