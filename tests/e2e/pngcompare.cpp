// Tells which of two reference pictures a screenshot shows: the window test takes a shot of the
// real window and compares it with headless shots of the screen it should and should not show.
// Each reference is scaled to the shot's size (nearest pixel); the mean colour difference per
// channel decides. Exit 0 when the shot is closer to WANTED than to OTHER and within 12 of it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/media/ImageCodec.h"

namespace {

bool load(const char* path, platform::PixelBuffer& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto px = platform::decodeImage(bytes);
    if (!px) {
        std::fprintf(stderr, "%s: %s\n", path, px.error().c_str());
        return false;
    }
    out = std::move(px.value());
    return true;
}

double difference(const platform::PixelBuffer& shot, const platform::PixelBuffer& ref) {
    double sum = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            uint32_t a = shot.at(x, y), b = ref.at(x * ref.width / shot.width, y * ref.height / shot.height);
            for (int c = 0; c < 24; c += 8) sum += std::abs(int((a >> c) & 0xff) - int((b >> c) & 0xff));
        }
    return sum / (3.0 * shot.width * shot.height);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mdv_pngcompare SHOT WANTED OTHER\n");
        return 2;
    }
    platform::PixelBuffer shot, wanted, other;
    if (!load(argv[1], shot) || !load(argv[2], wanted) || !load(argv[3], other)) return 1;
    double dw = difference(shot, wanted), doth = difference(shot, other);
    std::printf("difference from %s: %.2f, from %s: %.2f\n", argv[2], dw, argv[3], doth);
    return dw < doth && dw < 12 ? 0 : 1;
}
