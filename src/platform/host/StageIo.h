#pragma once
// The two things both hosts do with the stage: draw it into pixels when it changed, and feed it
// input in stage coordinates. Thin adapters over the renderer and the input router that keep
// the hosts' and the driver's needs in one place.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"

namespace platform {

class Stage;
struct PixelRect;

class StageDrawer {
  public:
    explicit StageDrawer(Stage& stage);
    ~StageDrawer();
    // Redraws the frame when anything on the stage changed since the last draw (or the scale
    // did); true when it did.
    bool drawIfChanged();
    // Something changed that the next drawIfChanged() will look at.
    bool hasChanges() const;
    const PixelBuffer& pixels() const;
    // The parts of pixels() the last draw changed (all of it after a whole frame).
    const std::vector<PixelRect>& redrawn() const;
    int64_t framesDrawn() const { return framesDrawn_; }
    // Pixels per stage unit (1: the visible area in stage units, 768 x 1024 on a tablet). The
    // desktop draws at the window's size.
    Status setScale(double scale);
    // On (the default): only the changed parts are drawn again. Off: whole frames.
    void setPartialRedraw(bool on);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int64_t framesDrawn_ = 0;
};

class StageInput {
  public:
    explicit StageInput(Stage& stage);
    ~StageInput();
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    // The mouse wheel, delta notches (positive: away from the user), the pointer at p.
    void wheel(Point p, double delta);
    // The device back key. True when the game took it (prevented its default of leaving).
    bool backKey();
    // The Backspace key: edits the focused input field; without one it is the back key.
    // Returns what backKey() would.
    bool backspace();
    // Keyboard text for the focused input field.
    void textInput(const std::string& utf8);
    bool hasTextFocus();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
