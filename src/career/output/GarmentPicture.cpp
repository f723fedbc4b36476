/*
 * Renders the mannequin twice: a probe finds the pixels that are really drawn, then the frame
 * chosen from them is rendered with smoothing and encoded. A failed encoding is logged and leaves
 * png empty, so the caller still gets the frame.
 */
#include "career/output/GarmentPicture.h"

#include <cmath>

#include "career/output/OutputRules.h"
#include "platform/core/Log.h"
#include "platform/render/BitmapOps.h"

namespace career {

GarmentPicture takeGarmentPicture(const platform::DisplayObjectContainer& mannequin,
                                  const platform::DisplayObject& body, const std::string& selectedDesign) {
    using namespace platform;
    const Rect geometric = mannequin.getBounds(&mannequin);
    Rect visible;
    const int w = int(std::lround(geometric.width)), h = int(std::lround(geometric.height));
    if (w > 0 && h > 0) {
        BitmapData probe(w, h, true, 0);
        // The offsets push whatever is drawn to opaque red, so even a body at opacity 0.01 counts
        // when the opaque bounds are taken.
        ColorTransform red;
        red.redOffset = 255;
        red.greenOffset = -255;
        red.blueOffset = -255;
        red.alphaOffset = 255;
        draw(probe, mannequin, Matrix{1, 0, 0, 1, -geometric.x, -geometric.y}, &red, false);
        visible = opaqueBounds(probe);
        // Back from the probe's pixels to the mannequin's coordinates, in which the body's box is
        // measured too.
        visible.x += geometric.x;
        visible.y += geometric.y;
    }
    GarmentPicture picture;
    picture.frame = framePicture(selectedDesign, visible, body.getBounds(&mannequin));
    const int fw = int(picture.frame.width), fh = int(picture.frame.height);
    // An empty frame has nothing to render; png stays empty.
    if (fw <= 0 || fh <= 0) return picture;
    BitmapData raster(fw, fh, true, 0);
    draw(raster, mannequin, Matrix{1, 0, 0, 1, -picture.frame.x, -picture.frame.y}, nullptr, true);
    if (auto png = encodePng(raster))
        picture.png = std::move(*png);
    else
        logWarn("output screen: the garment picture did not encode: ", png.error());
    return picture;
}

}  // namespace career
