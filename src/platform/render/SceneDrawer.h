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
class TextField;
class DisplayObjectContainer;

class SceneDrawer {
  public:
    // deviceClip: the part of the target in device pixels that can be drawn at all.
    SceneDrawer(cairo_t* cr, RenderCache& cache, PangoTextEngine& text, Rect deviceClip);

    // Every bitmap is sampled bilinearly, whatever its own smoothing flag.
    void setForceSmoothing(bool on) { forceSmoothing_ = on; }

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
    void drawText(const TextField& t, const Matrix& m, const ColorTransform& ct);
    void drawMask(const DisplayObject& mask, const Matrix& m);
    void clipToMaskPath(const DisplayObject& mask, const Matrix& m);

    Rect deviceBounds(const DisplayObject& n, const Matrix& m) const;
    bool visibleArea(const Rect& local, const Matrix& m) const;
    void setMatrix(const Matrix& m);

    cairo_t* cr_;
    RenderCache& cache_;
    PangoTextEngine& text_;
    Rect clip_;
    bool forceSmoothing_ = false;
    bool maskMode_ = false;  // drawing a mask: coverage only, colours and alpha ignored
};

}  // namespace platform
