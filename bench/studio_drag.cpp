// Dragging a scaled and turned accessory on a fully decorated garment (a tint, a pattern, a print,
// a texture and eight accessories, the real cut art and catalogue pictures): one pointer move and
// the frame it causes must cost at most 1.3 times a plain redraw of the same garment, measured in
// the same run. The move goes through the input router, the tool, the design object's keep-inside
// rule and the renderer, as in the game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CataloguePicture.h"
#include "MedianRun.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Stage.h"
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

// The decorating screen's canvas with one design and the accessory grabbed, ready to drag.
struct Scene {
    Loop loop{std::make_unique<VirtualClock>(0)};
    SymbolLibrary lib;
    PlainStudioLinks links;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    InputRouter input{*stage};
    std::shared_ptr<GarmentClass> dress;
    Point grab;

    Scene() {
        Loop::setCurrent(&loop);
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
        stage->addChild(background);
        auto container = std::make_shared<Sprite>();
        container->setPosition(384, 500);
        stage->addChild(container);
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
        Rect r = target->getBounds(stage.get());
        grab = {r.x + r.width / 2, r.y + r.height / 2};
        input.pointerDown(grab);
    }
    ~Scene() {
        input.pointerUp(grab);
        dress->removeListeners();
        StudioLinks::setCurrent(nullptr);
        SymbolLibrary::setCurrent(nullptr);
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

}  // namespace

int main(int argc, char** argv) {
    // The two take turns, so a busy machine slows both alike.
    bench::MedianReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    double drag = reporter.medianMs("BM_DragFrame");
    double plain = reporter.medianMs("BM_PlainRedraw");
    if (drag > 0 && plain > 0) {
        double ratio = drag / plain;
        std::printf(
            "\ndrag step with its frame %.3f ms, plain redraw %.3f ms, ratio %.2f: budget <= 1.3 %s\n", drag,
            plain, ratio, ratio <= 1.3 ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return 0;
}
