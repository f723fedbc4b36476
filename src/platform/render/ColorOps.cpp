/*
 * Applies colour transforms and colour matrices to premultiplied ARGB32 pixels in place, and a
 * transform to a single flat colour. The pixel loops share one path: skip transparent pixels that
 * would stay transparent, reuse the previous result for a repeated pixel, otherwise
 * un-premultiply, compute and premultiply again. Transforms go through per-channel tables, while
 * matrices mix channels and are computed per pixel. The two predicates tell a caller when a
 * transform is simple enough to need no pixel pass.
 */
#include "platform/render/ColorOps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/PixelBuffer.h"

namespace platform {
namespace {

uint8_t clampByte(double v) {
    // Clamping comes before rounding, so the result fits a byte; halves round up, 127.5 to 128.
    return uint8_t(std::lround(std::clamp(v, 0.0, 255.0)));
}

// One lookup table per channel: a colour transform is separable, so 256 entries say it all.
struct ChannelTables {
    std::array<uint8_t, 256> r, g, b, a;
    explicit ChannelTables(const ColorTransform& ct) {
        // Indexed by un-premultiplied channel values. With multiplier 0.5 and offset 20, entry 200
        // holds 120.
        for (int i = 0; i < 256; ++i) {
            r[size_t(i)] = clampByte(i * ct.redMultiplier + ct.redOffset);
            g[size_t(i)] = clampByte(i * ct.greenMultiplier + ct.greenOffset);
            b[size_t(i)] = clampByte(i * ct.blueMultiplier + ct.blueOffset);
            a[size_t(i)] = clampByte(i * ct.alphaMultiplier + ct.alphaOffset);
        }
    }
};

}  // namespace

Rgba transformColor(uint32_t rgb, double alpha, const ColorTransform& ct) {
    auto ch = [](double v, double mul, double off) { return std::clamp(v * mul + off, 0.0, 255.0) / 255.0; };
    Rgba out;
    out.r = ch((rgb >> 16) & 0xff, ct.redMultiplier, ct.redOffset);
    out.g = ch((rgb >> 8) & 0xff, ct.greenMultiplier, ct.greenOffset);
    out.b = ch(rgb & 0xff, ct.blueMultiplier, ct.blueOffset);
    // Alpha is brought to 0..255 first because offsets are in those units: alpha 0.5 with
    // multiplier 1 and offset 51 gives 178.5 / 255 = 0.7.
    out.a = ch(std::clamp(alpha, 0.0, 1.0) * 255.0, ct.alphaMultiplier, ct.alphaOffset);
    return out;
}

bool isAlphaOnly(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

bool isFlatTint(const ColorTransform& ct) {
    // The colour offsets may be anything, but an alpha offset would make transparent pixels
    // visible, which masking a flat colour with the picture's alpha cannot do.
    return ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0 && ct.alphaOffset == 0;
}

void applyColorTransform(uint8_t* data, int width, int height, int stride, const ColorTransform& ct,
                         bool keepTransparent) {
    ChannelTables t(ct);
    // Pictures and drawn layers are mostly runs of one colour: remember the last pixel.
    uint32_t lastIn = 0, lastOut = 0;
    // Needed because lastIn starts at 0, which is also a real pixel value; without it a first
    // transparent pixel would match and skip an alpha offset.
    bool have = false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            // Entry 0 of the alpha table is what a fully transparent pixel would get, so when it
            // is 0 the pixel can stay as it is.
            if (p == 0 && (keepTransparent || t.a[0] == 0)) continue;
            if (have && p == lastIn) {
                row[x] = lastOut;
                continue;
            }
            uint32_t u = unpremultiply(p);
            uint32_t a = t.a[u >> 24];
            uint32_t out = 0;
            if (a != 0) {
                // Offsets apply to the un-premultiplied colour. For 0x80800000 and a red offset of
                // -55, red goes 255 to 200 and is stored as 100 after premultiplying by alpha 128;
                // working on the stored 128 would give 73.
                out = premultiply((a << 24) | (uint32_t(t.r[(u >> 16) & 0xff]) << 16) |
                                  (uint32_t(t.g[(u >> 8) & 0xff]) << 8) | t.b[u & 0xff]);
            }
            lastIn = p, lastOut = out, have = true;
            row[x] = out;
        }
    }
}

void applyColorMatrix(uint8_t* data, int width, int height, int stride, const ColorMatrix& cm) {
    const auto& m = cm.m;
    // Transparent pixels have no colour; they keep none unless the matrix raises their alpha.
    bool lifts = m[19] > 0;
    uint32_t lastIn = 0, lastOut = 0;
    bool have = false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            // With all four inputs 0 the new alpha is just m[19], so skipping is exact when that
            // is not positive.
            if (p == 0 && !lifts) continue;
            if (have && p == lastIn) {
                row[x] = lastOut;
                continue;
            }
            uint32_t u = unpremultiply(p);
            double r = (u >> 16) & 0xff, g = (u >> 8) & 0xff, b = u & 0xff, a = u >> 24;
            // Each matrix row holds the factors for r, g, b and a, then an offset; the alpha row
            // is m[15] to m[19]. Alpha is computed first because at 0 the colour rows don't matter
            // and the pixel is stored as 0.
            uint32_t na = clampByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            uint32_t out = 0;
            if (na != 0) {
                uint32_t nr = clampByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
                uint32_t ng = clampByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
                uint32_t nb = clampByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
                out = premultiply((na << 24) | (nr << 16) | (ng << 8) | nb);
            }
            lastIn = p, lastOut = out, have = true;
            row[x] = out;
        }
    }
}

}  // namespace platform
