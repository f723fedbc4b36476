#include "fakes/TestPictures.h"

#include <cairo.h>

#include <fstream>

namespace fakes {
namespace {
cairo_status_t appendChunk(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::string pngBytes(int width, int height, uint32_t argb) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string out;
    cairo_surface_write_to_png_stream(s, &appendChunk, &out);
    cairo_surface_destroy(s);
    return out;
}

bool writePng(const std::string& path, int width, int height, uint32_t argb) {
    std::ofstream f(path, std::ios::binary);
    std::string bytes = pngBytes(width, height, argb);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(f);
}

}  // namespace fakes
