/*
 * Checks PNG and JPEG coding by making pictures in memory, encoding them, decoding the bytes and
 * comparing: exactly for PNG, within a tolerance for JPEG. The other tests start from such valid
 * bytes, then cut, patch or randomly mutate them and expect an error with a message or a
 * consistent picture. PNG checksums are rewritten after a patch where the altered field itself
 * should reach the decoder. Pixels are 32-bit words with alpha in the top byte, then red, green
 * and blue, the colours premultiplied by alpha.
 */
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <random>
#include <string>

#include "platform/media/ImageCodec.h"

using namespace platform;

namespace {

// Valid premultiplied pixels of every kind: transparent, opaque, and partial alpha.
PixelBuffer makeTestPicture(int w, int h, uint32_t seed, bool opaque = false) {
    std::mt19937 rng(seed);
    PixelBuffer pb(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The left column is transparent, the rest of the top row opaque, and other pixels get
            // a random alpha. The column is tested first, so the corner at 0,0 is transparent.
            uint32_t a = opaque ? 255 : (x == 0 ? 0 : (y == 0 ? 255 : rng() % 256));
            // No channel may exceed its alpha, or the pixel isn't valid premultiplied colour and
            // an exact round trip can't be expected. With alpha 128 a channel lies in 0..128.
            auto ch = [&] { return a == 0 ? 0 : rng() % (a + 1); };
            pb.at(x, y) = (a << 24) | (ch() << 16) | (ch() << 8) | ch();
        }
    }
    return pb;
}

// A smooth opaque picture: what JPEG is meant for, so errors stay small.
PixelBuffer makeGradient(int w, int h) {
    PixelBuffer pb(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Width and height must be at least 2, as both are divided by after subtracting one.
            // At width 64, red runs from 0 at x = 0 to 63 * 255 / 63 = 255 at the right edge.
            uint32_t r = x * 255 / (w - 1), g = y * 255 / (h - 1), b = (x + y) * 127 / (w + h);
            pb.at(x, y) = 0xff000000u | (r << 16) | (g << 8) | b;
        }
    }
    return pb;
}

int channelDiff(uint32_t a, uint32_t b, int shift) {
    return std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
}

// Calls TurboJPEG directly to ask for a progressive file. TJPF_BGRX fits the pixel words as they
// lie in little-endian memory: blue, green, red, then the alpha byte, which is ignored. With a
// null buffer the library allocates the output itself, so the bytes are copied out before tjFree
// releases them.
std::vector<uint8_t> encodeProgressiveJpeg(const PixelBuffer& pb) {
    tjhandle h = tjInitCompress();
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    tjCompress2(h, reinterpret_cast<const unsigned char*>(pb.pixels.data()), pb.width, pb.strideBytes(),
                pb.height, TJPF_BGRX, &buf, &size, TJSAMP_444, 80, TJFLAG_PROGRESSIVE);
    std::vector<uint8_t> out(buf, buf + size);
    tjFree(buf);
    tjDestroy(h);
    return out;
}

// The CRC-32 that PNG uses, bit by bit. The subtraction turns a low bit of 1 into an all-ones mask
// and 0 into zero, so the polynomial is applied only when a set bit is shifted out.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return ~c;
}

// Rewrites every chunk CRC of a (possibly mutated) PNG, so mutations reach the decompressor and
// the filters instead of stopping at the checksum.
void fixPngCrcs(std::vector<uint8_t>& png) {
    // Chunks start after the 8-byte signature. Each has a 4-byte length, a 4-byte type, the data
    // and a 4-byte CRC, so even an empty one takes 12 bytes.
    size_t pos = 8;
    while (pos + 12 <= png.size()) {
        size_t len = (size_t(png[pos]) << 24) | (size_t(png[pos + 1]) << 16) | (size_t(png[pos + 2]) << 8) |
                     png[pos + 3];
        // A mutated length may point past the end; the walk then stops and the remaining checksums
        // stay as they are. The loop condition keeps the subtraction from wrapping below zero.
        if (len > png.size() - pos - 12) return;
        // The CRC covers the type and the data but not the length field.
        uint32_t c = crc32(&png[pos + 4], len + 4);
        size_t at = pos + 8 + len;
        png[at] = uint8_t(c >> 24), png[at + 1] = uint8_t(c >> 16), png[at + 2] = uint8_t(c >> 8),
        png[at + 3] = uint8_t(c);
        pos = at + 4;
    }
}

// Overwrites four existing bytes; the vector isn't grown, so at + 3 must lie inside it.
void putBigEndian32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    v[at] = uint8_t(x >> 24), v[at + 1] = uint8_t(x >> 16), v[at + 2] = uint8_t(x >> 8),
    v[at + 3] = uint8_t(x);
}

}  // namespace

TEST(ImageCodec, PngRoundTripIsExactIncludingAlpha) {
    for (bool opaque : {false, true}) {
        PixelBuffer in = makeTestPicture(37, 23, 7, opaque);
        auto png = encodePng(in);
        ASSERT_TRUE(png.ok()) << png.error();
        EXPECT_EQ(detectImageFormat(*png), ImageFormat::Png);
        auto out = decodeImage(*png);
        ASSERT_TRUE(out.ok()) << out.error();
        EXPECT_EQ(out->width, 37);
        EXPECT_EQ(out->height, 23);
        EXPECT_EQ(out->pixels, in.pixels) << "opaque=" << opaque;
    }
}

TEST(ImageCodec, JpegRoundTripStaysCloseAndIsOpaque) {
    PixelBuffer in = makeGradient(64, 48);
    auto jpeg = encodeJpeg(in, 90);
    ASSERT_TRUE(jpeg.ok()) << jpeg.error();
    EXPECT_EQ(detectImageFormat(*jpeg), ImageFormat::Jpeg);
    auto out = decodeImage(*jpeg);
    ASSERT_TRUE(out.ok()) << out.error();
    ASSERT_EQ(out->width, 64);
    ASSERT_EQ(out->height, 48);
    long total = 0;
    int worst = 0;
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        EXPECT_EQ(out->pixels[i] >> 24, 0xffu);
        for (int shift : {0, 8, 16}) {
            int d = channelDiff(in.pixels[i], out->pixels[i], shift);
            total += d;
            worst = std::max(worst, d);
        }
    }
    // The mean is taken over 64 * 48 * 3 = 9216 colour samples, while the second limit catches a
    // single bad pixel that the mean would hide.
    EXPECT_LT(double(total) / double(in.pixels.size() * 3), 2.0);
    EXPECT_LT(worst, 16);
    // A lower quality gives a smaller file.
    EXPECT_LT(encodeJpeg(in, 20)->size(), jpeg->size());
}

TEST(ImageCodec, JpegCompositesTransparencyOntoWhite) {
    // For the last row, alpha 128 leaves 255 - 128 = 127 of white to add to each channel: red
    // becomes 128 + 127 = 255, green and blue 0 + 127 = 0x7f.
    struct Case {
        uint32_t premultiplied;
        uint32_t expectedRgb;
    } cases[] = {
        {0x00000000u, 0xffffff},  // transparent -> white
        {0xff102030u, 0x102030},  // opaque stays
        {0x80800000u, 0xff7f7f},  // half red over white
    };
    for (const Case& c : cases) {
        // One flat colour over the whole picture, read at its middle, leaves only small rounding
        // and colour conversion errors, hence the tolerance of 3.
        PixelBuffer in(16, 16, c.premultiplied);
        auto jpeg = encodeJpeg(in);
        ASSERT_TRUE(jpeg.ok()) << jpeg.error();
        auto out = decodeImage(*jpeg);
        ASSERT_TRUE(out.ok()) << out.error();
        uint32_t got = out->at(8, 8);
        for (int shift : {0, 8, 16}) {
            EXPECT_LE(channelDiff(got, c.expectedRgb, shift), 3)
                << std::hex << c.premultiplied << " gave " << got;
        }
    }
}

TEST(ImageCodec, EncodersRefuseEmptyOrInconsistentBuffers) {
    // Claims 4 by 4 pixels but holds 3 instead of 16, so an encoder trusting the dimensions would
    // read past the end.
    PixelBuffer broken(4, 4);
    broken.pixels.resize(3);
    for (const PixelBuffer& pb : {PixelBuffer(), PixelBuffer(0, 5), broken}) {
        EXPECT_FALSE(encodePng(pb).ok());
        EXPECT_FALSE(encodeJpeg(pb).ok());
    }
}

TEST(ImageCodec, BrokenInputGivesErrors) {
    std::vector<uint8_t> png = *encodePng(makeTestPicture(20, 20, 3));
    std::vector<uint8_t> jpeg = *encodeJpeg(makeGradient(40, 40));
    auto prefix = [](const std::vector<uint8_t>& v, size_t n) {
        return std::vector<uint8_t>(v.begin(), v.begin() + n);
    };
    // The checksums are left alone here, so the changed byte no longer agrees with its chunk.
    std::vector<uint8_t> pngBadCrc = png;
    pngBadCrc[png.size() / 2] ^= 0x55;
    // The width sits at offset 16, after the signature, the chunk length and the chunk type. With
    // the checksum mended, the zero width itself has to be refused.
    std::vector<uint8_t> pngZeroWidth = png;
    putBigEndian32(pngZeroWidth, 16, 0);
    fixPngCrcs(pngZeroWidth);
    std::string text = "hello, this is not a picture";

    // The cut points follow the formats: 33 bytes are the PNG signature plus the 25-byte header
    // chunk, 12 bytes are the empty end chunk, and the last 2 bytes of a JPEG are its end marker.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"png signature only", prefix(png, 8)},
        {"png header only", prefix(png, 33)},
        {"png cut in half", prefix(png, png.size() / 2)},
        {"png without its end chunk", prefix(png, png.size() - 12)},
        {"png damaged data", pngBadCrc},
        {"png zero width", pngZeroWidth},
        {"jpeg signature only", prefix(jpeg, 3)},
        {"jpeg cut in half", prefix(jpeg, jpeg.size() / 2)},
        {"jpeg without end marker", prefix(jpeg, jpeg.size() - 2)},
    };
    for (const Case& c : cases) {
        auto r = decodeImage(c.bytes);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
    }
}

TEST(ImageCodec, HugeDeclaredSizesAreRefusedBeforeDecoding) {
    std::vector<uint8_t> png = *encodePng(makeTestPicture(8, 8, 1));
    std::vector<uint8_t> jpeg = *encodeJpeg(makeGradient(16, 16));
    // Finds the baseline frame header of the JPEG: FFC0, length, precision, height, width.
    size_t sof = 0;
    // Starts behind the 2-byte start marker; the upper bound keeps the size fields, up to offset 8
    // from the match, inside the data.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            sof = i;
            break;
        }
    }
    ASSERT_NE(sof, 0u);
    // Two cases have one very long side but only 320,000 pixels, the third has shorter sides but
    // 100 million pixels, and the last doesn't fit a signed 32-bit number.
    struct Case {
        uint32_t w, h;
    } cases[] = {{20000, 16}, {16, 20000}, {10000, 10000}, {0xffffffffu, 0xffffffffu}};
    for (const Case& c : cases) {
        std::vector<uint8_t> p = png;
        putBigEndian32(p, 16, c.w);
        putBigEndian32(p, 20, c.h);
        fixPngCrcs(p);
        auto r = decodeImage(p);
        ASSERT_FALSE(r.ok());
        // The message matters: the data still belongs to an 8 by 8 picture, so a decoder that went
        // ahead would fail too, but for another reason.
        EXPECT_NE(r.error().find("too large"), std::string::npos) << r.error();

        if (c.w > 65535 || c.h > 65535) continue;  // not expressible in a JPEG header
        std::vector<uint8_t> j = jpeg;
        // Height comes before width, high byte first: 20000 is stored as 0x4e, 0x20.
        j[sof + 5] = uint8_t(c.h >> 8), j[sof + 6] = uint8_t(c.h);
        j[sof + 7] = uint8_t(c.w >> 8), j[sof + 8] = uint8_t(c.w);
        auto rj = decodeImage(j);
        ASSERT_FALSE(rj.ok());
        EXPECT_NE(rj.error().find("too large"), std::string::npos) << rj.error();
    }
}

// Random mutations of a small corpus: decoding must fail cleanly or give a consistent buffer.
// Run under the sanitisers this also catches reads past the input.
TEST(ImageCodec, MutatedInputNeverCrashes) {
    std::vector<std::vector<uint8_t>> corpus = {
        *encodePng(makeTestPicture(24, 17, 11)),
        *encodePng(makeTestPicture(16, 16, 12, true)),
        *encodeJpeg(makeGradient(33, 20)),
        encodeProgressiveJpeg(makeGradient(24, 24)),
    };
    // The fixed seed repeats the same mutations on each run, so a failing round can be reproduced.
    std::mt19937 rng(20240611);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> b = corpus[size_t(round) % corpus.size()];
        int edits = 1 + int(rng() % 4);
        // A truncation at position 0 empties the buffer, and the next edit would then take a
        // remainder by zero.
        for (int e = 0; e < edits && !b.empty(); ++e) {
            size_t at = rng() % b.size();
            switch (rng() % 4) {
                case 0:
                    b[at] ^= uint8_t(1u << (rng() % 8));
                    break;
                case 1:
                    b[at] = uint8_t(rng());
                    break;
                case 2:
                    b.resize(at);
                    break;
                case 3:
                    b.insert(b.begin() + long(at), uint8_t(rng()));
                    break;
            }
        }
        // About half of the inputs still recognised as PNG get valid checksums and so reach deeper
        // code; the others exercise the checksum failure.
        if (detectImageFormat(b) == ImageFormat::Png && rng() % 2) fixPngCrcs(b);
        auto r = decodeImage(b);
        if (r.ok()) {
            ++decoded;
            ASSERT_GT(r->width, 0);
            ASSERT_GT(r->height, 0);
            ASSERT_EQ(r->pixels.size(), size_t(r->width) * size_t(r->height));
        } else {
            ASSERT_FALSE(r.error().empty());
        }
    }
    // Some mutations are harmless (a changed colour); if none decoded, the mutator is broken.
    EXPECT_GT(decoded, 0);
}
