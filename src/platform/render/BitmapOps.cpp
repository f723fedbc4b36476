/*
 * Draws into bitmaps, filters, measures and encodes them, working on their pixel memory. The
 * writing operations take the buffer through mutablePixels, while measuring and encoding only read
 * it. Drawing wraps that buffer in a temporary Cairo surface and lets SceneDrawer paint with the
 * shared cache and text engine. Bitmaps without area are left alone by drawing and filtering, and
 * measure as an empty rectangle.
 */
#include "platform/render/BitmapOps.h"

#include <cairo.h>

#include <algorithm>

#include "platform/media/ImageCodec.h"
#include "platform/render/ColorOps.h"
#include "platform/render/RenderCache.h"
#include "platform/render/SceneDrawer.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {

void draw(BitmapData& target, const DisplayObject& source, const Matrix& m, const ColorTransform* ct,
          bool smoothing) {
    if (target.width() <= 0 || target.height() <= 0) return;
    PixelBuffer& px = target.mutablePixels();
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, px.width, px.height, px.strideBytes());
    cairo_t* cr = cairo_create(surface);
    RenderCache& cache = RenderCache::shared();
    // Advances the shared cache's frame count, so a bitmap draw ages transformed copies just as a
    // stage frame does.
    cache.beginFrame();
    SceneDrawer drawer(cr, cache, PangoTextEngine::shared(), {0, 0, double(px.width), double(px.height)});
    drawer.setForceSmoothing(smoothing);
    drawer.drawSource(source, m, ct ? *ct : ColorTransform{});
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are read directly. Destroying the
    // surface leaves them in place, since the bitmap owns the memory.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

void applyColorMatrix(BitmapData& target, const ColorMatrix& cm) {
    if (target.width() <= 0 || target.height() <= 0 || cm.isIdentity()) return;
    PixelBuffer& px = target.mutablePixels();
    applyColorMatrix(reinterpret_cast<uint8_t*>(px.pixels.data()), px.width, px.height, px.strideBytes(), cm);
    // Alpha is set on the un-premultiplied colour: 0x80800000 is half-transparent full red and
    // becomes 0xffff0000, where setting the alpha byte directly would leave the darker 0xff800000.
    if (!target.transparent()) {
        // An opaque bitmap stays opaque whatever the matrix does to alpha.
        for (auto& p : px.pixels) p = premultiply(unpremultiply(p) | 0xff000000u);
    }
}

Rect opaqueBounds(const BitmapData& bitmap) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) return {};
    const PixelBuffer& px = bitmap.pixels();
    int left = px.width, right = -1, top = px.height, bottom = -1;
    for (int y = 0; y < px.height; ++y) {
        const uint32_t* row = px.pixels.data() + size_t(y) * size_t(px.width);
        int first = -1, last = -1;
        for (int x = 0; x < px.width; ++x) {
            if (row[x] >> 24) {
                first = x;
                break;
            }
        }
        if (first < 0) continue;
        // This scan stops at first at the latest, so last is set for every row that gets here.
        for (int x = px.width - 1; x >= first; --x) {
            if (row[x] >> 24) {
                last = x;
                break;
            }
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: columns 2 to 5 and rows 1 to 3 give x 2, y 1, width
    // 4, height 3.
    return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}

Result<std::vector<uint8_t>> encodePng(const BitmapData& bitmap) {
    return encodePng(bitmap.pixels());
}

Result<std::vector<uint8_t>> encodeJpeg(const BitmapData& bitmap, int quality) {
    return encodeJpeg(bitmap.pixels(), quality);
}

}  // namespace platform
