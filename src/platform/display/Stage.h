#pragma once
// The root of the display tree: the 768 x 1024 logical stage. Hosts feed it pointer, key and
// text input (input/), the renderer draws it, the driver finds nodes under it by path.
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
};

}  // namespace platform
