#pragma once
// Operations on BitmapData that need the renderer: drawing a display object into a bitmap,
// colour-matrix filtering and the bounds of the non-transparent pixels. Game code uses them to
// take pictures of designs and snapshots (drawn into transparent bitmaps, cropped to what was
// drawn, then encoded).
#include <cstdint>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/core/Result.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// Draws source over the bitmap's current pixels (transparent or filled). m maps the source's
// own coordinates to the bitmap's pixels; the source's own position, scale, rotation, alpha,
// colour transform and visibility are not used (ct stands in for its colour transform), while
// its filter, mask and everything below it apply. smoothing samples every bitmap in the source
// bilinearly; without it each bitmap follows its own smoothing flag.
void draw(BitmapData& target, const DisplayObject& source, const Matrix& m = {},
          const ColorTransform* ct = nullptr, bool smoothing = true);

// Runs every pixel through the colour matrix.
void applyColorMatrix(BitmapData& target, const ColorMatrix& cm);

// The smallest rectangle (in pixels) holding every pixel whose alpha is above 0; empty when
// there is none.
Rect opaqueBounds(const BitmapData& bitmap);

// The bitmap's pixels as PNG (lossless, with transparency) or JPEG (on white, quality 1..100).
Result<std::vector<uint8_t>> encodePng(const BitmapData& bitmap);
Result<std::vector<uint8_t>> encodeJpeg(const BitmapData& bitmap, int quality = 90);

}  // namespace platform
