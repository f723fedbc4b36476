#pragma once
// TEMPORARY STAND-IN, to be deleted once platform/media/ImageCodec.h is on main: the picture
// loader calls platform::decodeImage from there when the header exists (see PictureLoader.cpp),
// and this decoder of its own only until then. Same contract: PNG or JPEG bytes to premultiplied
// ARGB32 pixels, an error for anything else.
#include <cstdint>
#include <vector>

#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"

namespace platform::netdetail {

Result<PixelBuffer> standInDecodeImage(const std::vector<uint8_t>& bytes);

}  // namespace platform::netdetail
