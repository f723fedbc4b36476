// The build's generated catalogue pictures and placeholder sounds, read back through the codecs
// and the WAV reader the game uses: every file the game names exists, decodes, has the expected
// size and kind of transparency, and no two are the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/core/BuildInfo.h"
#include "platform/media/ImageCodec.h"
#include "platform/media/WavInfo.h"

using namespace platform;

namespace {

// A path that can't be opened gives an empty vector rather than an error, because the failed
// stream is already at its end; the callers rely on that or check the file by other means first.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The application root: the catalogue folders sit beside the application folder.
std::string appRoot() {
    return std::string(build::kAppDir) + "/..";
}

// Folds the pixels in order into one 64-bit number, so the same colours in another arrangement
// give another value. Width and height don't enter it.
uint64_t fingerprint(const PixelBuffer& pb) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t p : pb.pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

}  // namespace

TEST(GeneratedContent, CataloguePicturesExistDecodeAndDiffer) {
    // Each row is one numbered series starting at 1, so the first row covers Pattern1.png to
    // Pattern40.png. Prints and textures set neither flag, so their transparency is free apart
    // from the visibility check.
    struct Kind {
        const char* prefix;  // as the game names them, relative to the application folder's parent
        int count;
        int size;
        bool transparentCorners;
        bool opaque;
    } kinds[] = {
        {"Patterns/Pattern", 40, 256, false, true},
        {"Accessories/accessory", 40, 256, true, false},
        {"Prints/Print", 83, 200, false, false},
        {"Texture/Texture", 75, 256, false, false},
    };
    // Shared by all kinds, so a print that equals a texture fails just like two equal prints.
    std::set<uint64_t> seen;
    int total = 0;
    for (const Kind& k : kinds) {
        for (int n = 1; n <= k.count; ++n) {
            std::string path = appRoot() + "/" + k.prefix + std::to_string(n) + ".png";
            auto bytes = readFile(path);
            ASSERT_FALSE(bytes.empty()) << path;
            auto pic = decodeImage(bytes);
            ASSERT_TRUE(pic.ok()) << path << ": " << pic.error();
            EXPECT_EQ(pic->width, k.size) << path;
            EXPECT_EQ(pic->height, k.size) << path;
            // Both start at the opposite end of the range, so the first pixel replaces them. Alpha
            // is the top byte of a pixel.
            uint32_t minAlpha = 255, maxAlpha = 0;
            for (uint32_t p : pic->pixels) {
                minAlpha = std::min(minAlpha, p >> 24);
                maxAlpha = std::max(maxAlpha, p >> 24);
            }
            EXPECT_GE(maxAlpha, 200u) << path << " shows next to nothing";
            if (k.opaque) {
                EXPECT_EQ(minAlpha, 255u) << path << " should be opaque";
            }
            if (k.transparentCorners) {
                for (auto [x, y] :
                     {std::pair{0, 0}, {k.size - 1, 0}, {0, k.size - 1}, {k.size - 1, k.size - 1}}) {
                    EXPECT_EQ(pic->at(x, y) >> 24, 0u) << path << " corner " << x << "," << y;
                }
            }
            EXPECT_TRUE(seen.insert(fingerprint(*pic)).second) << path << " repeats another picture";
            ++total;
        }
    }
    // 40 + 40 + 83 + 75 = 238; a changed count in the table needs a new sum here.
    EXPECT_EQ(total, 238);
}

TEST(GeneratedContent, PlaceholderSoundsHaveTheirLengths) {
    // Both bounds are inclusive and in milliseconds.
    struct Case {
        const char* name;
        int64_t minMs, maxMs;
    } cases[] = {{"Intro", 3000, 15000},
                 {"OddLevel", 3000, 15000},
                 {"EvenLevel", 3000, 15000},
                 {"CameraSound", 50, 1000}};
    std::set<uint64_t> contents;
    for (const Case& c : cases) {
        std::string path = std::string(build::kAppDir) + "/sounds/" + c.name + ".wav";
        auto info = readWavInfo(path);
        ASSERT_TRUE(info.ok()) << info.error();
        // Tag 1 is plain PCM.
        EXPECT_EQ(info->formatTag, 1) << c.name;
        EXPECT_GE(info->lengthMs, c.minMs) << c.name;
        EXPECT_LE(info->lengthMs, c.maxMs) << c.name;
        auto bytes = readFile(path);
        // The hash runs over the whole file, header included, not only over the samples.
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
        EXPECT_TRUE(contents.insert(h).second) << c.name << " repeats another sound";
    }
}
