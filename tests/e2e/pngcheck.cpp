// Checks a screenshot of an end-to-end run: the file exists, is a PNG of the wanted size, and is
// not blank (it has a real spread of colours, not one flat fill).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "platform/media/ImageCodec.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mdv_pngcheck FILE WIDTH HEIGHT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::printf("missing\n");
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (platform::detectImageFormat(bytes) != platform::ImageFormat::Png) {
        std::printf("not a PNG\n");
        return 1;
    }
    auto px = platform::decodeImage(bytes);
    if (!px) {
        std::printf("cannot decode: %s\n", px.error().c_str());
        return 1;
    }
    int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    if (px->width != w || px->height != h) {
        std::printf("size %dx%d, wanted %dx%d\n", px->width, px->height, w, h);
        return 1;
    }
    // Not blank: several colours, and pixels unlike the top-left one cover at least 2% of it.
    std::set<uint32_t> colours;
    size_t first = 0;
    for (uint32_t p : px->pixels) {
        if (colours.size() < 64) colours.insert(p);
        if (p == px->pixels[0]) ++first;
    }
    double rest = 1.0 - double(first) / double(px->pixels.size());
    if (colours.size() < 8 || rest < 0.02) {
        std::printf("blank: %zu colours, %.1f%% differs from the first pixel\n", colours.size(), rest * 100);
        return 1;
    }
    std::printf("ok %dx%d, %zu+ colours\n", w, h, colours.size());
    return 0;
}
