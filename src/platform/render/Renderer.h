#pragma once
// Draws the stage into an RGBA picture at the device's pixel size: 768 x 1024 logical units
// times the scale. The desktop host uploads pixels() to its window texture each time
// renderIfChanged() says it drew; the headless driver saves them for screenshots. Letterboxing
// is the host's business: the picture is exactly the stage.
//
// A frame is drawn only when the scene revision, the scale or the background moved since the
// last drawn frame.
#include <cstdint>
#include <string>

#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"
#include "platform/display/Stage.h"
#include "platform/render/CairoFwd.h"

namespace platform {

class Renderer {
  public:
    explicit Renderer(Stage& stage, double scale = 1.0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Scale from logical units to pixels; the picture is round(768 s) x round(1024 s). A scale
    // that is not positive, or that makes a side larger than 16384 pixels, is refused.
    Status setScale(double scale);
    double scale() const { return scale_; }
    int pixelWidth() const { return pixels_.width; }
    int pixelHeight() const { return pixels_.height; }

    // Shown where the stage has no content; white unless set.
    void setBackgroundColor(uint32_t rgb);

    // Draws when something changed since the last drawn frame; returns whether it drew.
    bool renderIfChanged();
    // Draws now.
    void render();

    // The last drawn frame: premultiplied ARGB32, rows of pixelWidth() words.
    const PixelBuffer& pixels() const { return pixels_; }
    uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    void makeSurface();
    void releaseSurface();

    Stage& stage_;
    double scale_ = 1;
    uint32_t background_ = 0xffffff;
    PixelBuffer pixels_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    uint64_t drawnRevision_ = 0;
    bool forceNext_ = true;
    uint64_t framesDrawn_ = 0;
};

// One frame of the stage at a scale, for screenshots and tests.
Result<PixelBuffer> renderToPixels(Stage& stage, double scale = 1.0);

}  // namespace platform
