#pragma once
// Colour arithmetic shared by the renderer and the bitmap operations: colour transforms applied
// to a flat colour or to premultiplied ARGB32 pixels, and colour matrices applied to pixels.
#include <cstdint>

#include "platform/core/Geom.h"

namespace platform {

// A flat colour after a colour transform, as Cairo wants it (0..1, not premultiplied).
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};
Rgba transformColor(uint32_t rgb, double alpha, const ColorTransform& ct);

// Only the alpha multiplier differs from the identity: painting with alpha is enough.
bool isAlphaOnly(const ColorTransform& ct);
// Colour replaced by the offsets, alpha only scaled: the picture's alpha masks a flat colour.
bool isFlatTint(const ColorTransform& ct);

// In place over rows of premultiplied ARGB32 (stride in bytes). An alpha offset raises every
// pixel, transparent ones included (a bitmap's whole rectangle), unless keepTransparent: a layer
// the renderer drew into has nothing where it is transparent.
void applyColorTransform(uint8_t* data, int width, int height, int stride, const ColorTransform& ct,
                         bool keepTransparent = false);
void applyColorMatrix(uint8_t* data, int width, int height, int stride, const ColorMatrix& cm);

}  // namespace platform
