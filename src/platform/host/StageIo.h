#pragma once
// The two things both hosts do with the stage: draw it into pixels when it changed, and feed it
// input in stage coordinates. Thin adapters over the renderer and the input router, so the
// hosts and the driver stay the same whichever way those are built.
#include <memory>
#include <string>

#include "platform/core/Geom.h"
#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"

namespace platform {

class Stage;

class StageDrawer {
  public:
    explicit StageDrawer(Stage& stage);
    ~StageDrawer();
    // Redraws the 768 x 1024 frame when anything on the stage changed since the last draw;
    // true when it did.
    bool drawIfChanged();
    const PixelBuffer& pixels() const;
    int64_t framesDrawn() const { return framesDrawn_; }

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
    // The device back key. True when the game took it (prevented its default of leaving).
    bool backKey();
    // Keyboard text for the focused input field ("\b" deletes one character).
    void textInput(const std::string& utf8);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

Status savePngFile(const PixelBuffer& pixels, const std::string& path);

}  // namespace platform
