#pragma once
// Small pictures made on the fly for loader tests: PNG bytes of a flat colour, written to memory
// or to a file.
#include <cstdint>
#include <string>

namespace fakes {

// PNG of w x h pixels of one un-premultiplied 0xAARRGGBB colour.
std::string pngBytes(int width, int height, uint32_t argb);
// JPEG (quality 95) of w x h pixels of one 0xRRGGBB colour.
std::string jpegBytes(int width, int height, uint32_t rgb);
// Writes pngBytes to path (folders must exist); false on failure.
bool writePng(const std::string& path, int width, int height, uint32_t argb);

}  // namespace fakes
