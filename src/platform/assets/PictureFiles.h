#pragma once
// Reads a picture file of the application folder into pixels, for picture children of symbols.
#include <string>

#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"

namespace platform {

Result<PixelBuffer> readPictureFile(const std::string& path);

}  // namespace platform
