#pragma once
// Raw pixels shared by codecs, bitmaps and the renderer: premultiplied ARGB in native-endian
// 32-bit words (the layout of Cairo's ARGB32), rows packed with no padding.
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// An allocator that leaves new elements of a trivial type as they come when no value is given
// (resize() without a value, or a size alone), so a buffer a decoder overwrites in full is not
// first filled with zeros. Everything given a value is constructed as usual.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct PixelBuffer {
    using Words = std::vector<uint32_t, UninitialisedAllocator<uint32_t>>;

    int width = 0;
    int height = 0;
    Words pixels;  // width * height words, row by row

    PixelBuffer() = default;
    PixelBuffer(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    // A buffer whose words are left as they come, for a writer that sets every one of them.
    static PixelBuffer uninitialised(int w, int h) {
        PixelBuffer b;
        b.width = w;
        b.height = h;
        b.pixels.resize(size_t(w) * size_t(h));
        return b;
    }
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
