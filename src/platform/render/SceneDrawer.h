#pragma once
// Draws a display tree into a Cairo context: transforms, visibility, group alpha, inherited
// colour transforms, colour-matrix filters, masks, graphics, bitmaps and text. One drawer
// serves one drawing pass; the stage renderer and BitmapData drawing (BitmapOps) create it
// over their target.
#include "platform/core/Geom.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/CairoFwd.h"

namespace platform {

class RenderCache;
class PangoTextEngine;
class Graphics;
class Bitmap;
class BitmapData;
class TextField;
class DisplayObjectContainer;

class SceneDrawer {
  public:
    // deviceClip: the part of the target in device pixels that can be drawn at all.
    SceneDrawer(cairo_t* cr, RenderCache& cache, PangoTextEngine& text, Rect deviceClip);

    // Every bitmap is sampled bilinearly, whatever its own smoothing flag.
    void setForceSmoothing(bool on) { forceSmoothing_ = on; }
    // Only the pixels inside focus (whole device pixels, within deviceClip) have to come out
    // right; the rest of deviceClip may be drawn into, and the caller puts it back. Subtrees
    // that do not reach the focus are skipped, and paints that rasterise no outline (pictures,
    // upright rectangles) stay inside it. Outlines (curves, slanted edges, strokes, path masks)
    // are clipped only by deviceClip: Cairo cuts an outline where it crosses a clip's left or
    // right side, and the cut shades the pixels along that row a few units differently.
    void setFocus(const Rect& focus);

    // The tree as it appears on screen: the root's own transform, alpha, colour transform and
    // visibility apply, then toDevice.
    void drawTree(const DisplayObject& root, const Matrix& toDevice);
    // The root as BitmapData drawing sees it: its own transform, alpha, colour transform and
    // visibility are replaced by m and ct; its filter and mask still apply.
    void drawSource(const DisplayObject& root, const Matrix& m, const ColorTransform& ct);

  private:
    void drawChild(const DisplayObject& n, const Matrix& parentM, const ColorTransform& parentCt);
    void drawNode(const DisplayObject& n, const Matrix& m, const ColorTransform& ownCt,
                  const ColorTransform& parentCt, double alpha);
    void drawContent(const DisplayObject& n, const Matrix& m, const ColorTransform& ct);
    void drawChildren(const DisplayObject& n, const Matrix& m, const ColorTransform& ct);
    void drawGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct);
    void drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct);
    void paintBitmap(const BitmapData& data, bool smooth, const ColorTransform& ct);
    void drawText(const TextField& t, const Matrix& m, const ColorTransform& ct);
    void drawMask(const DisplayObject& mask, const Matrix& m);
    // True when the clip it set is an outline rather than a box.
    bool clipToMaskPath(const DisplayObject& mask, const Matrix& m);
    // Clips what follows to the focus when that is narrower than the clip and no outline clip is
    // in force (a box clip after one would cut it at the focus); true when it did (the caller
    // restores).
    bool clipToFocus();

    Rect deviceBounds(const DisplayObject& n, const Matrix& m) const;
    bool visibleArea(const Rect& local, const Matrix& m) const;
    void setMatrix(const Matrix& m);

    cairo_t* cr_;
    RenderCache& cache_;
    PangoTextEngine& text_;
    Rect clip_;
    Rect focus_;
    bool narrowed_ = false;  // the focus is smaller than the device clip
    int outlineClips_ = 0;   // path masks in force around what is drawn now
    bool forceSmoothing_ = false;
    bool maskMode_ = false;  // drawing a mask: coverage only, colours and alpha ignored
};

}  // namespace platform
