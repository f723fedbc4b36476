#pragma once
// A generated catalogue picture of the build ("Prints/Print3.png" ...) decoded for a benchmark's
// scene; a flat 128 x 128 square when it cannot be read, so a benchmark still measures drawing.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/BuildInfo.h"
#include "platform/core/PixelBuffer.h"
#include "platform/media/ImageCodec.h"

namespace bench {

inline platform::SharedPixels cataloguePicture(const std::string& path) {
    std::ifstream in(std::string(platform::build::kAppDir) + "/../" + path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = platform::decodeImage(bytes);
    if (!decoded) return std::make_shared<const platform::PixelBuffer>(128, 128, 0xff996633);
    return std::make_shared<const platform::PixelBuffer>(std::move(decoded.value()));
}

}  // namespace bench
