#include "platform/assets/PictureFiles.h"

#include <cairo.h>

#include <cstring>
#include <filesystem>

namespace platform {

// Interim: PNG only, through Cairo, until the shared image codec is available here.
Result<PixelBuffer> readPictureFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Error{"no such file " + path};
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return Error{"cannot decode " + path + ": " + why};
    }
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    PixelBuffer px(w, h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < h; ++y) {
        std::memcpy(&px.pixels[size_t(y) * size_t(w)], data + size_t(y) * size_t(stride), size_t(w) * 4);
        if (opaque)
            for (int x = 0; x < w; ++x) px.at(x, y) |= 0xff000000u;
    }
    cairo_surface_destroy(s);
    return px;
}

}  // namespace platform
