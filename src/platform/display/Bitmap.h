#pragma once
// Pixels on the display. BitmapData owns a pixel buffer that many Bitmap nodes may show; pictures
// decoded by the loaders are shared read-only the same way. The renderer adds drawing into a
// BitmapData (draw a display object under a matrix and colour transform), colour-matrix filters
// and the bounds of non-transparent pixels (render/BitmapOps.h).
#include <cstdint>
#include <memory>

#include "platform/core/PixelBuffer.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class BitmapData {
  public:
    // transparent = false: the background is opaque fillColor (alpha forced to 255).
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0);
    // Wraps decoded pixels without copying.
    explicit BitmapData(SharedPixels pixels);

    int width() const { return pixels_ ? pixels_->width : 0; }
    int height() const { return pixels_ ? pixels_->height : 0; }
    bool transparent() const { return transparent_; }
    const PixelBuffer& pixels() const { return *pixels_; }
    SharedPixels sharedPixels() const { return pixels_; }
    // Copy-on-write access for drawing into this bitmap; bumps version(). Which nodes show the
    // pixels is not known here, so the next frame is drawn whole.
    PixelBuffer& mutablePixels();
    uint64_t version() const { return version_; }

    // Un-premultiplied 0xAARRGGBB.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& r, uint32_t argb);

  private:
    SharedPixels pixels_;
    // The buffer this bitmap made itself, so it may write into it while no one else holds it.
    std::shared_ptr<PixelBuffer> own_;
    bool transparent_ = true;
    uint64_t version_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

class Bitmap : public DisplayObject {
  public:
    Bitmap() = default;
    explicit Bitmap(BitmapDataPtr data, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr d) {
        beginChange();
        data_ = std::move(d);
        endChange(true);
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) {
        if (s == smoothing_) return;
        beginChange();
        smoothing_ = s;
        endChange(true);
    }
    Rect contentBounds() const override;
    // Smoothing blends the edge texels with the transparent outside, half a texel out.
    Rect drawnContentBounds() const override;
    // A bitmap takes hits over its whole rectangle, transparent pixels included.
    bool hitTestContent(Point local) const override;

  private:
    BitmapDataPtr data_;
    bool smoothing_ = false;
};

}  // namespace platform
