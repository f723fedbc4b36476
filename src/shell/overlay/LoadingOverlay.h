#pragma once
// The loading overlay's two parts, owned by DocumentClass (showAnimation, hideAnimation):
// WhitePatch, the input-blocking patch bound to its symbol (children progressBar, btnCancel with
// its caption txt, countText), and LoadAnim, the spinner drawn in code: twelve rounded bars,
// bar k turned a + 30k degrees with opacity k/12, a moving on by 30 degrees every 70 ms.
#include <array>
#include <memory>

#include "platform/anim/Timer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

class WhitePatch : public platform::MovieClip {
  public:
    WhitePatch();
};

class LoadAnim : public platform::Sprite {
  public:
    LoadAnim();
    ~LoadAnim() override;
    // Stops the timer and removes the drawing.
    void stopAnim();
    double angle() const { return angle_; }

  private:
    void draw();
    double angle_ = 0;
    std::array<std::shared_ptr<platform::Shape>, 12> bars_;
    std::shared_ptr<platform::Timer> timer_;
};
