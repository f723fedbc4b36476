// Dragging a scaled and turned accessory on a fully decorated garment (a tint, a pattern, a print,
// a texture and eight accessories, the real cut art and catalogue pictures): one pointer move and
// the frame it causes must cost at most 1.3 times a plain redraw of the same garment, measured in
// the same run. The move goes through the input router, the tool, the design object's keep-inside
// rule and the renderer, as in the game.
//
// Then the same drag in the desktop host's real window (when there is a display: run it under
// xvfb-run), with everything after the drawing: the upload of the redrawn parts to the window's
// texture and the present. Motion events arrive a thousand times a second for two seconds; the
// host must present at most once per display refresh (budget: presents per second at most the
// refresh rate) and a present must take at most 1 ms (budget, on SDL's software renderer, which
// the host takes when GL rasterises on the CPU as under Xvfb).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "CataloguePicture.h"
#include "MedianRun.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Stage.h"
#include "platform/host/DesktopHost.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "state/GameObj.h"
#include "studio/StudioLinks.h"
#include "studio/design/GarmentClass.h"

using namespace platform;

namespace {

void loadCatalogue() {
    auto fill = [](std::vector<SharedPixels>& list, const std::string& prefix, int n) {
        list.assign(size_t(n) + 1, nullptr);
        for (int i = 1; i <= n; ++i)
            list[size_t(i)] = bench::cataloguePicture(prefix + std::to_string(i) + ".png");
    };
    fill(GameObj::_PatternArray, "Patterns/Pattern", 4);
    fill(GameObj::_PrintArray, "Prints/Print", 9);
    fill(GameObj::_TextureArray, "Texture/Texture", 6);
    fill(GameObj::_AccessoryArray, "Accessories/accessory", 8);
}

// The decorating screen's canvas with one design and its accessory placed, on a stage of the
// caller's (with the caller's loop current).
struct Garment {
    SymbolLibrary lib;
    PlainStudioLinks links;
    std::shared_ptr<GarmentClass> dress;
    Point grab;  // the accessory's centre, in stage units

    explicit Garment(Stage& stage) {
        (void)lib.loadFolder(build::kAppDir);
        SymbolLibrary::setCurrent(&lib);
        StudioLinks::setCurrent(&links);
        GameObj::GameMode = "Challenge";
        GameObj::totalCoins = 100000;
        GarmentLedger::startDesign();
        loadCatalogue();

        auto background = std::make_shared<Sprite>();
        background->graphics().beginFill(0xe9edf2);
        background->graphics().drawRect(0, 0, 768, 1024);
        background->graphics().endFill();
        stage.addChild(background);
        auto container = std::make_shared<Sprite>();
        container->setPosition(384, 500);
        stage.addChild(container);
        links.previous = "dressScreen";
        links.cuts[2] = 5;
        dress = std::make_shared<GarmentClass>();
        container->addChild(dress);
        dress->setScale(600 / dress->height());

        dress->setBaseColor(0x7fb7e6, 0);
        auto holder = [] { return std::make_shared<Sprite>(); };
        dress->setSelectedPattern(holder(), 4, 0.6, 0.6, 0, 0, "floral", 0);
        dress->setSelectedPrint(holder(), 9, 0.5, 0.5, 0, 0, "animal", 0);
        dress->setSelectedTexture(holder(), 6, 0.6, 0.6, 0, 0, "denim", 0);
        for (int i = 1; i <= 8; ++i) {
            dress->setSelectedAccessory(holder(), i, 0.3, 0.3, 0, 0, "bows", 0);
            dress->fts->setPos(dress->fts->storedX() + (i % 4 - 1.5) * 50,
                               dress->fts->storedY() + (i / 4 - 1) * 90);
        }
        dress->fts->setScale(0.55);
        dress->fts->setRotateDeg(35);
        auto target = dress->fts->getDispObj();
        Rect r = target->getBounds(&stage);
        grab = {r.x + r.width / 2, r.y + r.height / 2};
    }
    ~Garment() {
        dress->removeListeners();
        StudioLinks::setCurrent(nullptr);
        SymbolLibrary::setCurrent(nullptr);
    }
};

// The garment on a stage of its own, on a virtual-time loop, with the accessory grabbed.
struct Scene {
    Loop loop{std::make_unique<VirtualClock>(0)};
    bool installed = (Loop::setCurrent(&loop), true);
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    InputRouter input{*stage};
    Garment garment{*stage};
    Point grab = garment.grab;

    Scene() { input.pointerDown(grab); }
    ~Scene() {
        input.pointerUp(grab);
        Loop::setCurrent(nullptr);
    }
};

void BM_DragFrame(benchmark::State& state) {
    Scene scene;
    Renderer r(*scene.stage);
    r.render();
    int step = 0;
    for (auto _ : state) {
        // Back and forth by a few units: the accessory stays on the garment.
        double dx = (step++ % 2) ? 3 : -3;
        scene.input.pointerMove({scene.grab.x + dx, scene.grab.y + dx / 2});
        benchmark::DoNotOptimize(r.renderIfChanged());
    }
    state.counters["frames"] = double(r.framesDrawn());
}

void BM_PlainRedraw(benchmark::State& state) {
    Scene scene;
    Renderer r(*scene.stage);
    r.render();
    for (auto _ : state) {
        r.render();
        benchmark::DoNotOptimize(r.pixels().pixels.data());
    }
}

constexpr int kRepetitions = 15;
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainRedraw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// The floor of a present: a bare SDL window of the window's size on SDL's software renderer over
// a plain X11 framebuffer (as the host sets it up), presenting a whole frame of a texture again
// and again (the median, in ms); -1 without a display.
double barePresentMs() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return -1;
    SDL_Window* w = SDL_CreateWindow("floor", 0, 0, 576, 768, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* t =
        r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 576, 768) : nullptr;
    double out = -1;
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        std::vector<uint32_t> pixels(576 * 768, 0xffe9edf2);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 576 * 4);
        std::vector<double> times;
        for (int i = 0; i < 60; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            SDL_RenderCopy(r, t, nullptr, nullptr);
            SDL_RenderPresent(r);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(times.begin(), times.end());
        out = times[times.size() / 2];
    }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return out;
}

// The drag in the desktop host's window: motion events pushed from another thread a thousand times
// a second, the host turning as in the game. False when there is no display.
struct WindowDrag {
    double seconds = 0;
    int64_t events = 0, presents = 0, presentUs = 0, uploadUs = 0;
    int refreshHz = 60;
    double cpuShare = 0;  // of one core, every thread of the process (GL's own threads too)
    std::string renderer, gl;
};

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
bool dragInWindow(WindowDrag& out, RendererChoice renderer) {
    DesktopHost host;
    DesktopOptions options;
    options.renderer = renderer;
    if (Status s = host.open(options); !s) {
        std::printf("\nwindow: %s (run under xvfb-run for the window's figures)\n", s.error().c_str());
        return false;
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) out.refreshHz = mode.refresh_rate;
    Garment garment(host.stage());
    // The window shows the stage at 576 / 768 of its size.
    const double scale = 576.0 / 768.0;
    auto at = [&](double dx) {
        return std::pair<int, int>{int(std::lround((garment.grab.x + dx) * scale)),
                                   int(std::lround((garment.grab.y + dx / 2) * scale))};
    };
    std::atomic<bool> dragging{false}, done{false};
    std::atomic<int64_t> pushed{0};
    DesktopHost::Counts before;
    int64_t eventsBefore = 0;
    double cpuBefore = 0;
    auto started = std::chrono::steady_clock::now();
    // Once the first frames are up: press, then count from there for two seconds.
    host.loop().schedule(500, [&] {
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        down.button.state = SDL_PRESSED;
        std::tie(down.button.x, down.button.y) = at(0);
        SDL_PushEvent(&down);
        dragging = true;
        before = host.counts();
        eventsBefore = pushed;
        started = std::chrono::steady_clock::now();
        cpuBefore = cpuSeconds();
    });
    host.loop().schedule(2500, [&] {
        out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        out.events = pushed - eventsBefore;
        out.presents = host.counts().presents - before.presents;
        out.presentUs = host.counts().presentUs - before.presentUs;
        out.uploadUs = host.counts().uploadUs - before.uploadUs;
        out.cpuShare = (cpuSeconds() - cpuBefore) / out.seconds;
        done = true;
        host.requestExit();
    });
    std::thread mover([&] {
        int step = 0;
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!dragging) continue;
            SDL_Event move{};
            move.type = SDL_MOUSEMOTION;
            move.motion.state = SDL_BUTTON_LMASK;
            std::tie(move.motion.x, move.motion.y) = at((step++ % 2) ? 3 : -3);
            if (SDL_PushEvent(&move) == 1) ++pushed;
        }
    });
    host.run();
    done = true;
    mover.join();
    out.renderer = host.rendererName();
    out.gl = host.glRenderer();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The two take turns, so a busy machine slows both alike.
    bench::MedianReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    double drag = reporter.medianMs("BM_DragFrame");
    double plain = reporter.medianMs("BM_PlainRedraw");
    if (drag > 0 && plain > 0) {
        double ratio = drag / plain;
        std::printf(
            "\ndrag step with its frame %.3f ms, plain redraw %.3f ms, ratio %.2f: budget <= 1.3 %s\n", drag,
            plain, ratio, verdict(ratio <= 1.3));
    }
    WindowDrag w, gl;
    const double floorMs = barePresentMs();
    if (dragInWindow(w, RendererChoice::Auto) && w.seconds > 0) {
        auto report = [&](const char* what, const WindowDrag& d, bool budget) {
            const double perSecond = double(d.presents) / d.seconds;
            const double presentMs = d.presents > 0 ? double(d.presentUs) / 1000 / double(d.presents) : 0;
            const double uploadMs = d.presents > 0 ? double(d.uploadUs) / 1000 / double(d.presents) : 0;
            std::printf("%s (renderer %s, GL %s, %d Hz): %.0f motion events a second, %.1f presents a second",
                        what, d.renderer.c_str(), d.gl.empty() ? "none" : d.gl.c_str(), d.refreshHz,
                        double(d.events) / d.seconds, perSecond);
            if (budget) std::printf(" (budget <= %d %s)", d.refreshHz, verdict(perSecond <= d.refreshHz + 1));
            std::printf(", upload %.3f ms and present %.3f ms a frame", uploadMs, presentMs);
            if (budget) std::printf(" (budget <= 1 ms %s)", verdict(presentMs <= 1));
            if (floorMs > 0) std::printf(", %.2f times a bare SDL window's present", presentMs / floorMs);
            std::printf("; the process on %.0f%% of a core\n", 100 * d.cpuShare);
        };
        report("window drag", w, true);
        if (floorMs > 0)
            std::printf(
                "  a bare SDL window of the same size presents a whole frame in %.3f ms on the software "
                "renderer\n",
                floorMs);
        // For comparison, the same drag on SDL's GL renderer whatever GL it runs on.
        if (dragInWindow(gl, RendererChoice::Accelerated) && gl.seconds > 0)
            report("  on GL instead", gl, false);
    }
    benchmark::Shutdown();
    return 0;
}
