/*
 * Holds premultiplied pixels in a shared buffer and converts to and from plain ARGB at the pixel
 * calls. Writes go through mutablePixels(), which first copies a buffer that is wrapped or held
 * elsewhere. Bitmap nodes take their bounds and hit area from the BitmapData they hold.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : transparent_(transparent) {
    width = std::max(0, width);
    height = std::max(0, height);
    // At full alpha premultiplying changes nothing, so the opaque case just sets the top byte:
    // 0x00336699 becomes 0xff336699.
    uint32_t fill = transparent ? premultiply(fillColor) : (0xff000000u | (fillColor & 0xffffff));
    own_ = std::make_shared<PixelBuffer>(width, height, fill);
    pixels_ = own_;
}

BitmapData::BitmapData(SharedPixels pixels) : pixels_(std::move(pixels)) {
    // An empty buffer stands in for null, because pixels() dereferences the pointer unchecked.
    if (!pixels_) pixels_ = std::make_shared<PixelBuffer>();
}

PixelBuffer& BitmapData::mutablePixels() {
    // own_ and pixels_ are the two holders of an unshared buffer of our own; anything else
    // (pixels wrapped from a decoder, or handed out through sharedPixels()) is copied first.
    if (!own_ || own_.use_count() > 2) {
        // Other holders keep the old pixels. A reference from an earlier call may then be to the
        // old buffer, so take a new one before writing.
        own_ = std::make_shared<PixelBuffer>(*pixels_);
        pixels_ = own_;
    }
    ++version_;
    DisplayObject::markSceneChanged();
    return *own_;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    return unpremultiply(pixels_->at(x, y));
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    if (!transparent_) argb |= 0xff000000u;
    mutablePixels().at(x, y) = premultiply(argb);
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    Rect c = r.intersected({0, 0, double(width()), double(height())});
    if (c.isEmpty()) return;
    if (!transparent_) argb |= 0xff000000u;
    uint32_t p = premultiply(argb);
    PixelBuffer& px = mutablePixels();
    // Rounding outward fills partly covered pixels: x 0.5 with width 1 gives columns 0 and 1.
    int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
    int x1 = int(std::ceil(c.right())), y1 = int(std::ceil(c.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) px.at(x, y) = p;
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return {0, 0, double(data_->width()), double(data_->height())};
}

Rect Bitmap::drawnContentBounds() const {
    Rect r = contentBounds();
    // Without this return an empty bitmap would grow to 2 by 2.
    if (r.isEmpty()) return r;
    return {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
}

bool Bitmap::hitTestContent(Point local) const {
    if (!data_) return false;
    return local.x >= 0 && local.y >= 0 && local.x < data_->width() && local.y < data_->height();
}

}  // namespace platform
