#pragma once
// PNG and JPEG codecs over PixelBuffer (premultiplied ARGB32). Used by bitmaps (encode), the
// picture loader and the design picture store (decode), and anything else that turns picture
// files into pixels. Pure functions with no shared state: safe to call from worker threads.
//
// Input is treated as hostile (downloaded pictures, files in app storage): anything that is not
// a whole, well-formed picture gives an error Result, and a picture whose declared size is above
// the limits below is refused before any pixel memory is allocated.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"

namespace platform {

// Largest width or height accepted by the decoders, and largest decoded pixel memory.
inline constexpr int kMaxImageSide = 16384;
inline constexpr size_t kMaxImagePixelBytes = size_t(200) * 1024 * 1024;

enum class ImageFormat { Unknown, Png, Jpeg };

// Recognises a picture by its leading signature bytes, whatever its file name says.
ImageFormat detectImageFormat(std::span<const uint8_t> bytes);

// Decodes a PNG or a JPEG. JPEG pixels come out opaque; PNG keeps its transparency.
Result<PixelBuffer> decodeImage(std::span<const uint8_t> bytes);

// Lossless: decoding the result gives back exactly the same premultiplied pixels (for pixels
// whose colour channels do not exceed their alpha, which is every valid premultiplied pixel).
Result<std::vector<uint8_t>> encodePng(const PixelBuffer& pixels);

// The one PNG file writer (screenshots, the symbol viewer, the smoke test): encodes the pixels and
// replaces path in one step, creating its folders. An empty picture is an error.
Status savePng(const PixelBuffer& pixels, const std::string& path);

// Composites the pixels onto white (JPEG has no alpha) and encodes them; quality 1..100.
Result<std::vector<uint8_t>> encodeJpeg(const PixelBuffer& pixels, int quality = 90);

}  // namespace platform
