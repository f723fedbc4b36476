/*
 * Encodes flat-colour pictures in memory: the PNG by painting a Cairo surface whose encoder hands
 * its output to a callback piece by piece, the JPEG by giving TurboJPEG a packed RGB buffer.
 * writePng stores the PNG bytes in a file.
 */
#include "fakes/TestPictures.h"

#include <cairo.h>
#include <turbojpeg.h>

#include <fstream>
#include <vector>

namespace fakes {
namespace {
// Cairo may call this many times for one picture; closure is the string in pngBytes, which grows
// by each piece.
cairo_status_t appendChunk(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::string pngBytes(int width, int height, uint32_t argb) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    // SOURCE replaces the pixels, alpha included, instead of blending. Cairo takes
    // un-premultiplied components: 0x80FF0000 is red 1.0 at alpha 128 / 255.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string out;
    cairo_surface_write_to_png_stream(s, &appendChunk, &out);
    cairo_surface_destroy(s);
    return out;
}

std::string jpegBytes(int width, int height, uint32_t rgb) {
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = (rgb >> 16) & 0xff;
        pixels[i + 1] = (rgb >> 8) & 0xff;
        pixels[i + 2] = rgb & 0xff;
    }
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    std::string bytes;
    // width * 3 is the row length in bytes, without padding. TurboJPEG allocates out itself, hence
    // tjFree below; a failed compression leaves bytes empty.
    if (tjCompress2(tj, pixels.data(), width, width * 3, height, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0) ==
        0) {
        bytes.assign(reinterpret_cast<const char*>(out), size);
    }
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

bool writePng(const std::string& path, int width, int height, uint32_t argb) {
    std::ofstream f(path, std::ios::binary);
    std::string bytes = pngBytes(width, height, argb);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(f);
}

}  // namespace fakes
