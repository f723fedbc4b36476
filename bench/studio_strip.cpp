// The studio's thumbnail strips: paging the 83-print strip end to end, one slide after another
// (every display frame of a slide, the slide's step and the drawing of the whole stage), against
// the renderer's busy frame of the same run (a background picture, 64 transformed catalogue
// pictures and 20 text fields); the budget is 1.3 times the busy frame for every slide frame.
// And building each palette (every row read, every thumbnail made): at most 20 ms; and opening
// the Print tab for the first time after the catalogue preload: at most 30 ms, with no picture
// decoded again and no picture memory added.
//
// The print tab stands as the decorating screen builds it: the panel, both arrow pairs, the print
// strip over the texture strip, over a full-stage background.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/Loop.h"
#include "platform/media/ImageCodec.h"
#include "platform/media/PictureStore.h"
#include "platform/render/Renderer.h"
#include "platform/text/PangoTextEngine.h"
#include "state/PackagedDatabase.h"
#include "state/sqlconnect.h"
#include "studio/palettes/ColorPalette.h"
#include "studio/palettes/ElementPalettes.h"
#include "studio/strip/GarmentStrip.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Everything the strips need: loop, library, database, a stage with the panel and the arrows.
struct World {
    Loop loop{std::make_unique<VirtualClock>(0)};
    SymbolLibrary library;
    fs::path dir = fs::temp_directory_path() / ("mdv_bench_strip_" + std::to_string(::getpid()));
    std::unique_ptr<sqlconnect> sql;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    MovieClipPtr toggle, left, right, left1, right1;

    static MovieClipPtr button(const std::string& name, double x, double y) {
        auto clip = std::make_shared<MovieClip>();
        std::vector<FrameDecl> frames(2);
        for (auto& f : frames)
            f.drawGraphics = [](Graphics& g) {
                g.beginFill(0x26a69a);
                g.drawRoundRect(-30, -30, 60, 60, 12);
            };
        clip->setFrames(std::move(frames));
        clip->setName(name);
        clip->setPosition(x, y);
        return clip;
    }

    World() {
        installPangoTextEngine();
        Loop::setCurrent(&loop);
        // Nothing to measure without the art; errors inside the files are logged by the library.
        if (Status s = library.loadFolder(build::kAppDir); !s) throw std::runtime_error(s.error());
        SymbolLibrary::setCurrent(&library);
        fs::create_directories(dir / "app");
        fs::create_directories(dir / "data");
        (void)writePackagedDatabase((dir / "app" / "modivane.db").string());
        sql = std::make_unique<sqlconnect>("modivane.db", (dir / "app").string(), (dir / "data").string());
        sql->updateTable("UPDATE prints SET state = 'unlock' WHERE unlockCity <> 'FASHIONSHOW'");
        sql->updateTable("UPDATE textures SET state = 'unlock' WHERE unlockCity <> 'FASHIONSHOW'");
        auto bg = std::make_shared<Shape>();
        bg->graphics().beginFill(0xfce4ec);
        bg->graphics().drawRect(0, 0, 768, 1024);
        stage->addChild(bg);
        panel->graphics().beginFill(0xf3e5f5);
        panel->graphics().drawRoundRect(0, 0, 768, 560, 30);
        panel->setY(1024 - 560 + 56);
        stage->addChild(panel);
        toggle = button("btn_downArrow", 384, 20);
        panel->addChild(toggle);
        left = button("leftArrow", 30, panel->y() + 90);
        right = button("rightArrow", 738, panel->y() + 90);
        left1 = button("leftArrow1", 30, panel->y() + 240);
        right1 = button("rightArrow1", 738, panel->y() + 240);
        for (auto& a : {left, right, left1, right1}) stage->addChild(a);
    }
    ~World() {
        sql.reset();
        SymbolLibrary::setCurrent(nullptr);
        Loop::setCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    PaletteContext context(const std::string& showColor) {
        PaletteContext ctx;
        ctx.parts.symbols = &library;
        ctx.parts.panel = panel;
        ctx.parts.toggle = toggle;
        ctx.parts.leftArrow = left;
        ctx.parts.rightArrow = right;
        ctx.parts.leftArrow1 = left1;
        ctx.parts.rightArrow1 = right1;
        ctx.parts.panelHeight = 560;
        ctx.sql = sql.get();
        ctx.showColor = showColor;
        ctx.isColorAdded = [] { return true; };
        return ctx;
    }
};

World& world() {
    static World w;
    return w;
}

// The renderer's busy frame: a background picture, 64 transformed catalogue pictures (half of
// them smoothed) and 20 text fields.
std::shared_ptr<Stage> busyStage() {
    auto stage = std::make_shared<Stage>();
    auto bg = std::make_shared<PixelBuffer>(768, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            bg->at(x, y) =
                0xff000000u | (uint32_t(200 + x % 40) << 16) | (uint32_t(180 + y % 60) << 8) | 220u;
    stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(SharedPixels(bg))));
    for (int i = 0; i < 64; ++i) {
        std::ifstream in(
            std::string(build::kAppDir) + "/../Prints/Print" + std::to_string(i % 83 + 1) + ".png",
            std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        auto decoded = decodeImage(bytes);
        if (!decoded.ok()) continue;
        auto pixels = std::make_shared<PixelBuffer>(std::move(decoded.value()));
        auto b = std::make_shared<Bitmap>(std::make_shared<BitmapData>(SharedPixels(pixels)), i % 2 == 0);
        b->setPosition(40 + (i * 97) % 680, 30 + (i * 53) % 900);
        b->setScale(0.4 + 0.1 * (i % 5));
        b->setRotation(i % 3 == 0 ? 0 : (i * 37) % 360 - 180);
        stage->addChild(b);
    }
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_shared<TextField>();
        t->setPosition(20 + (i % 4) * 185, 20 + (i / 4) * 110);
        t->setWidth(170);
        t->setText(i % 2 ? "Élégante robe d'été" : "Deliver by Friday, coins 1250");
        stage->addChild(t);
    }
    return stage;
}

double gBusyMs = 0;
std::vector<double> gSlideFrames;

void BM_BusyFrame(benchmark::State& state) {
    world();
    auto stage = busyStage();
    Renderer renderer(*stage);
    std::vector<double> times;
    for (auto _ : state) {
        auto t = Clock::now();
        renderer.render();
        times.push_back(msSince(t));
    }
    gBusyMs = median(times);
    state.counters["median_ms"] = gBusyMs;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One display frame per iteration while the print row slides page after page to its end and
// back: the loop's frame (the slide's step) and the drawing of the stage.
void BM_PrintSlideFrame(benchmark::State& state) {
    World& w = world();
    auto print = std::make_shared<PrintClass>(w.context("print"));
    auto texture = std::make_shared<TextureClass>(w.context("print"));
    print->setTexture(texture);
    print->init();
    texture->init();
    ThumbnailStrip& strip = *print->strip();
    Renderer renderer(*w.stage);
    renderer.render();
    bool forward = true;
    gSlideFrames.clear();
    for (auto _ : state) {
        if (strip.isEnabled()) {
            if (strip.currentPage() == 17) forward = false;
            if (strip.currentPage() == 1) forward = true;
            strip.swipeBaseOnButton(forward ? "rightArrow" : "leftArrow");
        }
        auto t = Clock::now();
        w.loop.runFor(1000 / Loop::kFramesPerSecond + 1);
        renderer.renderIfChanged();
        gSlideFrames.push_back(msSince(t));
    }
    state.counters["drawn"] = double(renderer.framesDrawn());
    state.counters["median_ms"] = median(gSlideFrames);
    state.counters["max_ms"] =
        gSlideFrames.empty() ? 0 : *std::max_element(gSlideFrames.begin(), gSlideFrames.end());
    print->removeAssets();
    texture->removeAssets();
}
BENCHMARK(BM_PrintSlideFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Building a palette as its tab opens it, and taking it down again.
void BM_BuildPalette(benchmark::State& state) {
    World& w = world();
    const int which = int(state.range(0));
    const char* names[] = {"colour grid", "pattern and colour line", "print and texture", "accessory grid",
                           "dress picker grid"};
    state.SetLabel(names[which]);
    for (auto _ : state) {
        switch (which) {
            case 0: {
                auto p = std::make_shared<ColorPalette>(w.context(""));
                p->init();
                p->removeAssets();
                break;
            }
            case 1: {
                auto c = std::make_shared<ColorPalette>(w.context("pattern"));
                auto p = std::make_shared<PatternClass>(w.context("pattern"));
                c->init();
                p->setColorPalette(c);
                p->init();
                p->removeAssets();
                c->removeAssets();
                break;
            }
            case 2: {
                auto p = std::make_shared<PrintClass>(w.context("print"));
                auto t = std::make_shared<TextureClass>(w.context("print"));
                p->setTexture(t);
                p->init();
                t->init();
                p->removeAssets();
                t->removeAssets();
                break;
            }
            case 3: {
                auto p = std::make_shared<AccessoryClass>(w.context(""));
                p->init();
                p->removeAssets();
                break;
            }
            default: {
                auto s = ThumbnailStrip::create(
                    garmentStripSettings(*garmentStripKind("dressScreen"), w.sql.get()), w.context("").parts);
                s->showMultiLineThumbnails();
                s->removeAssets();
                break;
            }
        }
    }
}
BENCHMARK(BM_BuildPalette)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Opening the Print tab for the first time in a run, after the catalogue preload (whose pictures
// go through the process's picture store, as in the game): a fresh symbol library makes the print
// and texture strips' 158 thumbnails, each over the catalogue picture the preload decoded. Budget:
// at most 30 ms, no picture decoded and no picture memory added.
uint64_t gTabDecodes = 0;
int64_t gTabAddedBytes = 0;
double gTabMs = -1;

void BM_OpenPrintTab(benchmark::State& state) {
    World& w = world();
    const std::string root = std::string(build::kAppDir) + "/../";
    for (auto [prefix, count] : {std::pair{"Patterns/Pattern", 40},
                                 {"Accessories/accessory", 40},
                                 {"Prints/Print", 83},
                                 {"Texture/Texture", 75}})
        for (int n = 1; n <= count; ++n)
            (void)PictureStore::shared().load(root + prefix + std::to_string(n) + ".png",
                                              PictureStore::Keep::ForTheRun);
    std::vector<double> times;
    for (auto _ : state) {
        SymbolLibrary fresh;
        (void)fresh.loadFolder(build::kAppDir);
        SymbolLibrary::setCurrent(&fresh);
        PaletteContext ctx = w.context("print");
        ctx.parts.symbols = &fresh;
        const uint64_t decodes = PictureStore::shared().decodes();
        const size_t bytes = PictureStore::shared().heldBytes();
        auto t = Clock::now();
        auto print = std::make_shared<PrintClass>(ctx);
        auto texture = std::make_shared<TextureClass>(ctx);
        print->setTexture(texture);
        print->init();
        texture->init();
        const double ms = msSince(t);
        times.push_back(ms);
        state.SetIterationTime(ms / 1000);
        gTabDecodes += PictureStore::shared().decodes() - decodes;
        gTabAddedBytes += int64_t(PictureStore::shared().heldBytes()) - int64_t(bytes);
        print->removeAssets();
        texture->removeAssets();
        SymbolLibrary::setCurrent(&w.library);
    }
    gTabMs = median(times);
    state.counters["median_ms"] = gTabMs;
}
BENCHMARK(BM_OpenPrintTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (gTabMs >= 0)
        std::printf(
            "opening the Print tab: %.2f ms (budget <= 30 ms %s); pictures decoded %llu, picture memory "
            "added %lld bytes (budget: none %s)\n",
            gTabMs, gTabMs <= 30 ? "met" : "MISSED", (unsigned long long)gTabDecodes,
            (long long)gTabAddedBytes, gTabDecodes == 0 && gTabAddedBytes == 0 ? "met" : "MISSED");
    if (gBusyMs > 0 && !gSlideFrames.empty()) {
        std::vector<double> sorted = gSlideFrames;
        std::sort(sorted.begin(), sorted.end());
        double p95 = sorted[sorted.size() * 95 / 100], worst = sorted.back();
        std::printf(
            "slide frames: %zu; median %.2f ms, 95th percentile %.2f ms, worst %.2f ms; busy frame %.2f ms\n",
            sorted.size(), median(sorted), p95, worst, gBusyMs);
        std::printf("slide frame / busy frame: 95th percentile %.2f, worst %.2f (budget 1.3)\n",
                    p95 / gBusyMs, worst / gBusyMs);
    }
    benchmark::Shutdown();
    return 0;
}
