// TEMPORARY STAND-IN: see ImageDecodeStandIn.h.
#include "platform/net/ImageDecodeStandIn.h"

#include <cairo.h>
#include <turbojpeg.h>

#include <cstring>

namespace platform::netdetail {
namespace {
// Longest side accepted for a JPEG, tested on its header before any pixels are allocated. At the
// limit a picture takes 16384 * 16384 * 4 bytes, exactly 1 GiB.
constexpr int kMaxSide = 16384;

// Read position that cairo's closure pointer carries from one readChunk call to the next. The
// bytes are borrowed and must outlive the decoding.
struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t pos = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // Cairo expects exactly length bytes or an error, so a truncated file fails here.
    if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

Result<PixelBuffer> decodePng(const std::vector<uint8_t>& bytes) {
    Reader reader{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(&readChunk, &reader);
    // Cairo hands back a surface object even on failure, so the status tells the outcome and the
    // surface is destroyed on both paths.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Error{"not a readable PNG picture"};
    }
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    bool opaque = cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32;
    PixelBuffer out(w, h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may include padding, while out is packed at w pixels a row,
        // hence the copy row by row.
        std::memcpy(&out.pixels[size_t(y) * size_t(w)], data + size_t(y) * size_t(stride), size_t(w) * 4);
    }
    if (opaque) {
        for (auto& p : out.pixels) p |= 0xff000000u;
    }
    cairo_surface_destroy(s);
    return out;
}

Result<PixelBuffer> decodeJpeg(const std::vector<uint8_t>& bytes) {
    tjhandle tj = tjInitDecompress();
    if (!tj) return Error{"cannot start the JPEG decoder"};
    int w = 0, h = 0, sub = 0, space = 0;
    auto* src = const_cast<unsigned char*>(bytes.data());
    if (tjDecompressHeader3(tj, src, bytes.size(), &w, &h, &sub, &space) != 0 || w <= 0 || h <= 0 ||
        w > kMaxSide || h > kMaxSide) {
        tjDestroy(tj);
        return Error{"not a readable JPEG picture"};
    }
    PixelBuffer out(w, h);
    int rc = tjDecompress2(tj, src, bytes.size(), reinterpret_cast<unsigned char*>(out.pixels.data()), w,
                           w * 4, h, TJPF_BGRX, 0);
    tjDestroy(tj);
    if (rc != 0) return Error{"not a readable JPEG picture"};
    // TJPF_BGRX leaves the fourth byte undefined. On a little-endian machine the bytes 30 20 10 xx
    // (hex) read as 0xxx102030 and become 0xff102030, an opaque pixel.
    for (auto& p : out.pixels) p |= 0xff000000u;
    return out;
}
}  // namespace

Result<PixelBuffer> standInDecodeImage(const std::vector<uint8_t>& bytes) {
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // The size tests come first, so short or empty input falls through to the error below.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return decodePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return decodeJpeg(bytes);
    return Error{"not a PNG or JPEG picture"};
}

}  // namespace platform::netdetail
