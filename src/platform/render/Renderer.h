#pragma once
// Draws the stage into an RGBA picture at the device's pixel size: the stage's visible area
// (768 x 1024 logical units on a tablet, taller on a phone) times the scale. The desktop host
// uploads pixels() to its window texture each time renderIfChanged() says it drew; the headless
// driver saves them for screenshots. Letterboxing is the host's business: the picture is
// exactly the visible area, and follows it when the host changes it.
//
// A frame is drawn only when the scene revision, the scale or the background moved since the
// last drawn frame, and then only where the display tree marked a change (SceneDamage): those
// rectangles, widened by a pixel and merged into a few parts, are cleared and drawn again,
// visiting only the nodes that reach into them (a moved picture costs about its own area). A
// change of unknown place, changes over most of the stage, a new scale or background, or damage
// another renderer took, draw the whole frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"
#include "platform/display/Stage.h"
#include "platform/render/CairoFwd.h"

namespace platform {

// A rectangle of whole pixels of the picture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    int64_t area() const { return int64_t(width) * height; }
    bool operator==(const PixelRect&) const = default;
};

class Renderer {
  public:
    explicit Renderer(Stage& stage, double scale = 1.0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Scale from logical units to pixels; the picture is the visible area's width and height
    // times s, rounded (round(768 s) x round(1024 s) on a tablet). A scale that is not positive,
    // or that makes a side larger than 16384 pixels, is refused.
    Status setScale(double scale);
    double scale() const { return scale_; }
    int pixelWidth() const { return pixels_.width; }
    int pixelHeight() const { return pixels_.height; }

    // Shown where the stage has no content; white unless set.
    void setBackgroundColor(uint32_t rgb);

    // Draws when something changed since the last drawn frame, only where it changed; returns
    // whether it drew. Changes that show nowhere (off stage, under hidden parents) draw nothing.
    bool renderIfChanged();
    // Whether renderIfChanged() would look for something to draw: the scene, the scale or the
    // background changed since the last drawn frame (the change may still turn out to be out
    // of sight).
    bool hasChanges() const;
    // Draws the whole frame now. The marked damage stays for the next renderIfChanged().
    void render();
    // Off: renderIfChanged() draws whole frames, as exact as render() (a smoothed picture may
    // otherwise differ by one unit of one channel here and there).
    void setPartialRedraw(bool on) { partial_ = on; }

    // The last drawn frame: premultiplied ARGB32, rows of pixelWidth() words.
    const PixelBuffer& pixels() const { return pixels_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    // What the last drawn frame drew again (the whole picture after a full frame): the desktop
    // host uploads only these parts to its texture.
    const std::vector<PixelRect>& redrawn() const { return redrawn_; }
    int64_t redrawnArea() const;

    // A frame's damage is drawn in at most this many passes, one clip rectangle each.
    static constexpr size_t kMaxPasses = 4;
    // Past this share of the picture, one full pass costs less than clipped ones.
    static constexpr double kFullShare = 0.5;

  private:
    Status resize(double scale, const Rect& visible);
    // Takes up a visible area the host changed since the last frame.
    void followVisibleRect();
    void makeSurface();
    void releaseSurface();
    // The damage in whole pixels, merged into passes; whole: draw the whole frame.
    std::vector<PixelRect> passes(const std::vector<Rect>& stageRects, bool& whole) const;
    // Draws the given parts of the picture; none: all of it.
    void draw(const std::vector<PixelRect>& parts);
    PixelRect widened(const PixelRect& r, int by) const;
    void saveRing(const PixelRect& outer, const PixelRect& inner);
    void restoreRing(const PixelRect& outer, const PixelRect& inner);
    // Pixels drawn around each part and then put back (see draw()).
    static constexpr int kPassMargin = 2;

    Stage& stage_;
    double scale_ = 1;
    Rect visible_;
    double originX_ = 0, originY_ = 0;  // where stage (0, 0) falls in the picture, whole pixels
    uint32_t background_ = 0xffffff;
    PixelBuffer pixels_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    uint64_t drawnRevision_ = 0;
    bool forceNext_ = true;
    bool partial_ = true;
    uint64_t framesDrawn_ = 0;
    uint64_t damageTakes_ = 0;  // the damage record's take count after this renderer's last take
    std::vector<PixelRect> redrawn_;
    std::vector<uint32_t> ring_;
};

// One frame of the stage at a scale, for screenshots and tests.
Result<PixelBuffer> renderToPixels(Stage& stage, double scale = 1.0);

}  // namespace platform
