// Codec speed: PNG decode and encode of a 256 x 256 catalogue-sized picture, JPEG decode and
// encode of a full 768 x 1024 stage snapshot, and the whole generated catalogue read from its
// files and decoded (the start-up preload does that for every one of those pictures once), beside
// the decoding alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/core/BuildInfo.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"

using namespace platform;

namespace {

// Smooth shapes, hard edges, fine detail and partial transparency, like the catalogue art.
PixelBuffer makePicture(int w, int h, bool withAlpha) {
    PixelBuffer pb(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double fx = double(x) / w, fy = double(y) / h;
            uint32_t r = uint32_t(127 + 127 * std::sin(fx * 9 + fy * 3));
            uint32_t g = uint32_t(127 + 127 * std::cos(fy * 7));
            uint32_t b = ((x / 16 + y / 16) % 2) ? 230 : 40;
            uint32_t noise = (uint32_t(x * 7919 + y * 104729) >> 3) & 15;
            uint32_t a = withAlpha ? uint32_t(std::min(255.0, 400 * std::fabs(std::sin(fx * 5)))) : 255;
            uint32_t argb = (a << 24) | (std::min(255u, r + noise) << 16) | (g << 8) | b;
            pb.at(x, y) = premultiply(argb);
        }
    }
    return pb;
}

void BM_PngDecode256(benchmark::State& state) {
    auto png = *encodePng(makePicture(256, 256, true));
    for (auto _ : state) benchmark::DoNotOptimize(decodeImage(png));
    state.counters["bytes"] = double(png.size());
}
BENCHMARK(BM_PngDecode256)->Unit(benchmark::kMillisecond);

void BM_PngEncode256(benchmark::State& state) {
    PixelBuffer pb = makePicture(256, 256, true);
    for (auto _ : state) benchmark::DoNotOptimize(encodePng(pb));
}
BENCHMARK(BM_PngEncode256)->Unit(benchmark::kMillisecond);

void BM_JpegDecode768x1024(benchmark::State& state) {
    auto jpeg = *encodeJpeg(makePicture(768, 1024, false), 90);
    for (auto _ : state) benchmark::DoNotOptimize(decodeImage(jpeg));
    state.counters["bytes"] = double(jpeg.size());
}
BENCHMARK(BM_JpegDecode768x1024)->Unit(benchmark::kMillisecond);

void BM_JpegEncode768x1024(benchmark::State& state) {
    PixelBuffer pb = makePicture(768, 1024, true);
    for (auto _ : state) benchmark::DoNotOptimize(encodeJpeg(pb, 90));
}
BENCHMARK(BM_JpegEncode768x1024)->Unit(benchmark::kMillisecond);

void BM_PngEncode768x1024(benchmark::State& state) {
    PixelBuffer pb = makePicture(768, 1024, true);
    for (auto _ : state) benchmark::DoNotOptimize(encodePng(pb));
}
BENCHMARK(BM_PngEncode768x1024)->Unit(benchmark::kMillisecond);

// The 238 generated catalogue pictures, as the preload names them.
std::vector<std::string> cataloguePaths() {
    std::vector<std::string> paths;
    const std::string root = std::string(build::kAppDir) + "/..";
    for (auto [prefix, count] : {std::pair{"Patterns/Pattern", 40},
                                 {"Accessories/accessory", 40},
                                 {"Prints/Print", 83},
                                 {"Texture/Texture", 75}}) {
        for (int n = 1; n <= count; ++n) paths.push_back(root + "/" + prefix + std::to_string(n) + ".png");
    }
    return paths;
}

// Every catalogue picture read from its file and decoded, as the picture store does it for the
// preload (the bounded read straight into the buffer, then the decoder): what the preload costs
// its workers.
void BM_DecodeCatalogue(benchmark::State& state) {
    const std::vector<std::string> paths = cataloguePaths();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& path : paths) {
            fileio::ReadOutcome read = fileio::readRegular(path, FileKind::Picture);
            bytes += read.bytes.size();
            benchmark::DoNotOptimize(decodeImage(std::span<const uint8_t>(
                reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size())));
        }
    }
    state.counters["files"] = double(paths.size());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_DecodeCatalogue)->Unit(benchmark::kMillisecond);

// The same pictures already in memory: the decoder alone, for comparison.
void BM_DecodeCatalogueFromMemory(benchmark::State& state) {
    std::vector<std::string> files;
    for (const std::string& path : cataloguePaths())
        files.push_back(fileio::readRegular(path, FileKind::Picture).bytes);
    for (auto _ : state) {
        for (auto& f : files)
            benchmark::DoNotOptimize(
                decodeImage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(f.data()), f.size())));
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_DecodeCatalogueFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
