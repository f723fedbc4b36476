#include <filesystem>
#include <string_view>

#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"

namespace platform {

Status savePng(const PixelBuffer& pixels, const std::string& path) {
    if (pixels.empty()) return Error{"cannot write " + path + ": empty picture"};
    auto png = encodePng(pixels);
    if (!png) return Error{png.error()};
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A folder that cannot be made shows up as the write's own error just below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string_view data(reinterpret_cast<const char*>(png->data()), png->size());
    if (Status s = fileio::writeAtomic(path, data, false); !s)
        return Error{"cannot write " + path + ": " + s.error()};
    return Status::success();
}

}  // namespace platform
