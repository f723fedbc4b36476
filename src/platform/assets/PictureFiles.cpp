/*
 * Loads a file through fileio, decodes its bytes into pixels, and turns a failure of either step
 * into an Error naming the path.
 */
#include "platform/assets/PictureFiles.h"

#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"

namespace platform {

Result<PixelBuffer> readPictureFile(const std::string& path) {
    auto read = fileio::readRegular(path, FileKind::Picture);
    if (read.problem != fileio::ReadProblem::none) return Error{path + ": " + read.why};
    std::vector<uint8_t> bytes(read.bytes.begin(), read.bytes.end());
    // Frees the first copy before decoding, so only one is held then.
    read.bytes.clear();
    read.bytes.shrink_to_fit();
    auto pixels = decodeImage(bytes);
    if (!pixels) return Error{"cannot decode " + path + ": " + pixels.error()};
    return std::move(pixels.value());
}

}  // namespace platform
