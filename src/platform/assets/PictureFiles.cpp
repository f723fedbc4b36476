#include "platform/assets/PictureFiles.h"

#include <fstream>
#include <iterator>

#include "platform/media/ImageCodec.h"

namespace platform {

Result<PixelBuffer> readPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"no such file " + path};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto pixels = decodeImage(bytes);
    if (!pixels) return Error{"cannot decode " + path + ": " + pixels.error()};
    return std::move(pixels.value());
}

}  // namespace platform
