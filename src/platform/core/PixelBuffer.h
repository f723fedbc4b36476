#pragma once
// Raw pixels shared by codecs, bitmaps and the renderer: premultiplied ARGB in native-endian
// 32-bit words (the layout of Cairo's ARGB32), rows packed with no padding.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height words, row by row

    PixelBuffer() = default;
    PixelBuffer(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int strideBytes() const { return width * 4; }
    bool empty() const { return width <= 0 || height <= 0; }
};

using SharedPixels = std::shared_ptr<const PixelBuffer>;

// Un-premultiplied 0xAARRGGBB of a premultiplied pixel, and back.
inline uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto ch = [&](int shift) { return ((((p >> shift) & 0xff) * 255 + a / 2) / a) & 0xff; };
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}
inline uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto ch = [&](int shift) { return (((argb >> shift) & 0xff) * a + 127) / 255; };
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace platform
