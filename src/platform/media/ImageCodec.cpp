#include "platform/media/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace platform {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// TurboJPEG's byte order that matches a native-endian 0xAARRGGBB word.
constexpr TJPF kNativeArgb = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;
constexpr TJPF kNativeXrgb = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

Status checkDimensions(uint64_t width, uint64_t height) {
    if (width == 0 || height == 0) return Error{"picture has no pixels"};
    if (width > uint64_t(kMaxImageSide) || height > uint64_t(kMaxImageSide) ||
        width * height * 4 > kMaxImagePixelBytes) {
        return Error{"picture too large: " + std::to_string(width) + " x " + std::to_string(height)};
    }
    return Status::success();
}

struct TjDeleter {
    void operator()(void* h) const { tjDestroy(h); }
};
using TjPtr = std::unique_ptr<void, TjDeleter>;

std::string tjMessage(void* handle) {
    return tjGetErrorStr2(handle);
}

// libpng reports errors by longjmp; the message is kept for the Result.
struct PngWriter {
    std::vector<uint8_t> out;
    std::string error;
};
void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* w = static_cast<PngWriter*>(png_get_io_ptr(png));
    w->out.insert(w->out.end(), data, data + length);
}
void pngFlush(png_structp) {}
[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    static_cast<PngWriter*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// Un-premultiplied RGBA (or RGB) bytes of one row, the layout libpng writes.
void packRow(const uint32_t* src, int width, bool alpha, uint8_t* dst) {
    for (int x = 0; x < width; ++x) {
        uint32_t p = unpremultiply(src[x]);
        *dst++ = uint8_t(p >> 16);
        *dst++ = uint8_t(p >> 8);
        *dst++ = uint8_t(p);
        if (alpha) *dst++ = uint8_t(p >> 24);
    }
}

// The reading side of libpng: the bytes in memory, errors by longjmp with the message kept.
struct PngReader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    std::string error;
};
void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (length > r->size - r->pos) png_error(png, "the picture data ends early");
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
}
[[noreturn]] void pngReadError(png_structp png, png_const_charp message) {
    static_cast<PngReader*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

// libpng's rows come as bytes R, G, B, A (a filler for opaque pictures); they become native
// premultiplied 0xAARRGGBB words in place, as Cairo's own PNG reader makes them.
void premultiplyRows(png_structp, png_row_infop row, png_bytep data) {
    for (png_size_t i = 0; i < row->rowbytes; i += 4) {
        uint8_t* p = &data[i];
        const uint32_t argb = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        const uint32_t word = premultiply(argb);
        std::memcpy(p, &word, 4);
    }
}

// Decodes into out, which has the declared size; the libpng state and the jump live here, away
// from anything with a destructor. Returns the error text, empty on success.
std::string readPngInto(PngReader& reader, PixelBuffer& out) {
    // Made before the jump point and not changed after it: a longjmp leaves locals changed in
    // between undefined.
    std::vector<png_bytep> rows(size_t(out.height));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = reinterpret_cast<png_bytep>(&out.pixels[y * size_t(out.width)]);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, pngReadError, pngWarning);
    if (!png) return "decoder unavailable";
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return reader.error.empty() ? std::string("cannot decode") : reader.error;
    }
    png_set_read_fn(png, &reader, pngRead);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    if (int(w) != out.width || int(h) != out.height) png_error(png, "the header changed while read");
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_read_user_transform_fn(png, premultiplyRows);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_size_t(out.strideBytes())) png_error(png, "unexpected row layout");
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
}

Result<PixelBuffer> decodePng(std::span<const uint8_t> bytes) {
    // The decoder allocates the whole picture as soon as it has read the header, so the declared
    // size is checked here first. IHDR must be the first chunk and is 13 bytes long.
    if (bytes.size() < 8 + 8 + 13 || readBigEndian32(&bytes[8]) != 13 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0) {
        return Error{"PNG: missing or malformed header"};
    }
    const uint32_t w = readBigEndian32(&bytes[16]), h = readBigEndian32(&bytes[20]);
    if (Status s = checkDimensions(w, h); !s) return Error{"PNG: " + s.error()};
    // Every word is written by the decoder, so the buffer is not cleared first.
    PixelBuffer out = PixelBuffer::uninitialised(int(w), int(h));
    PngReader reader{bytes.data(), bytes.size(), 0, {}};
    if (std::string error = readPngInto(reader, out); !error.empty()) return Error{"PNG: " + error};
    return out;
}

Result<PixelBuffer> decodeJpeg(std::span<const uint8_t> bytes) {
    TjPtr handle(tjInitDecompress());
    if (!handle) return Error{"JPEG: decoder unavailable"};
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &w, &h,
                            &subsamp, &colorspace) != 0) {
        return Error{"JPEG: " + tjMessage(handle.get())};
    }
    if (Status s = checkDimensions(uint64_t(std::max(w, 0)), uint64_t(std::max(h, 0))); !s) {
        return Error{"JPEG: " + s.error()};
    }
    PixelBuffer out = PixelBuffer::uninitialised(w, h);
    // Warnings count as failures: a truncated or damaged file would otherwise come out as a
    // picture with a grey lower part. The scan limit stops progressive files built to burn CPU.
    int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      reinterpret_cast<unsigned char*>(out.pixels.data()), w, out.strideBytes(), h,
                      kNativeArgb, flags) != 0) {
        return Error{"JPEG: " + tjMessage(handle.get())};
    }
    return out;
}

Status checkBuffer(const PixelBuffer& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return Error{"no pixels to encode"};
    if (pixels.pixels.size() != size_t(pixels.width) * size_t(pixels.height)) {
        return Error{"pixel count does not match the size"};
    }
    return Status::success();
}

}  // namespace

ImageFormat detectImageFormat(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return ImageFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

Result<PixelBuffer> decodeImage(std::span<const uint8_t> bytes) {
    switch (detectImageFormat(bytes)) {
        case ImageFormat::Png:
            return decodePng(bytes);
        case ImageFormat::Jpeg:
            return decodeJpeg(bytes);
        case ImageFormat::Unknown:
            break;
    }
    return Error{bytes.empty() ? "no picture data" : "not a PNG or JPEG picture"};
}

Result<std::vector<uint8_t>> encodePng(const PixelBuffer& pixels) {
    if (Status s = checkBuffer(pixels); !s) return Error{"PNG: " + s.error()};
    const int w = pixels.width, h = pixels.height;
    const bool alpha =
        std::any_of(pixels.pixels.begin(), pixels.pixels.end(), [](uint32_t p) { return (p >> 24) != 255; });
    // Written with libpng directly rather than through Cairo: a light zlib level and one fixed
    // filter make a full-stage picture about four times faster to encode, for files about a
    // third larger, which suits pictures saved and uploaded while the game runs.
    PngWriter writer;
    writer.out.reserve(size_t(w) * size_t(h) + 1024);
    std::vector<uint8_t> row(size_t(w) * (alpha ? 4 : 3));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer, pngError, pngWarning);
    if (!png) return Error{"PNG: encoder unavailable"};
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Error{"PNG: " + (writer.error.empty() ? std::string("cannot encode") : writer.error)};
    }
    png_set_write_fn(png, &writer, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 2);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        packRow(&pixels.pixels[size_t(y) * size_t(w)], w, alpha, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::move(writer.out);
}

Result<std::vector<uint8_t>> encodeJpeg(const PixelBuffer& pixels, int quality) {
    if (Status s = checkBuffer(pixels); !s) return Error{"JPEG: " + s.error()};
    // Over white, a premultiplied channel c with alpha a becomes c + (255 - a).
    std::vector<uint32_t> flat(pixels.pixels.size());
    for (size_t i = 0; i < flat.size(); ++i) {
        uint32_t p = pixels.pixels[i];
        uint32_t back = 255 - (p >> 24);
        auto ch = [&](int shift) { return std::min<uint32_t>(255, ((p >> shift) & 0xff) + back) << shift; };
        flat[i] = 0xff000000u | ch(16) | ch(8) | ch(0);
    }
    TjPtr handle(tjInitCompress());
    if (!handle) return Error{"JPEG: encoder unavailable"};
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    int rc = tjCompress2(handle.get(), reinterpret_cast<const unsigned char*>(flat.data()), pixels.width,
                         pixels.strideBytes(), pixels.height, kNativeXrgb, &jpeg, &size, TJSAMP_420,
                         std::clamp(quality, 1, 100), 0);
    if (rc != 0) {
        std::string message = tjMessage(handle.get());
        tjFree(jpeg);
        return Error{"JPEG: " + message};
    }
    std::vector<uint8_t> out(jpeg, jpeg + size);
    tjFree(jpeg);
    return out;
}

}  // namespace platform
