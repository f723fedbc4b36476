// Hit testing and event dispatch over a display tree of about 2000 nodes: a screen of 40 panels,
// each with 16 rows of a sprite, a label and an icon shape, some panels turned and one masked.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {

// Built before the timed loop of each benchmark, so its cost stays out of the figures. nodes is
// counted by hand beside the addChild calls, so a new child needs its own increment: 1 stage, 1
// screen, 40 panels, 4 masks and 640 rows of 3 nodes give 1966.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::vector<DisplayObjectPtr> leaves;
    int nodes = 1;

    Scene() {
        auto screen = std::make_shared<Sprite>();
        stage->addChild(screen);
        ++nodes;
        for (int p = 0; p < 40; ++p) {
            auto panel = std::make_shared<Sprite>();
            panel->setPosition((p % 5) * 150 + 10, (p / 5) * 125 + 10);
            if (p % 7 == 3) panel->setRotation(12);
            // True for p = 4, 13, 22 and 31; p = 31 is turned as well. At 60 high the mask covers
            // rows 0 to 7, which end at 59.5, and leaves rows 8 to 15 outside it.
            if (p % 9 == 4) {
                auto mask = std::make_shared<Shape>();
                mask->graphics().beginFill(0);
                mask->graphics().drawRect(0, 0, 140, 60);
                panel->addChild(mask);
                panel->setMask(mask);
                ++nodes;
            }
            screen->addChild(panel);
            ++nodes;
            for (int r = 0; r < 16; ++r) {
                auto row = std::make_shared<Sprite>();
                // Every third row, from row 0, has a fill of zero alpha: it has geometry but
                // paints nothing visible.
                row->graphics().beginFill(0xdddddd, r % 3 == 0 ? 0.0 : 1.0);
                row->graphics().drawRoundRect(0, 0, 140, 7, 4);
                row->setY(r * 7.5);
                auto label = std::make_shared<TextField>();
                label->setWidth(90);
                label->setHeight(7);
                label->setMouseEnabled(r % 2 == 0);
                auto icon = std::make_shared<Shape>();
                icon->graphics().beginFill(0x3366ff);
                icon->graphics().drawCircle(120, 3.5, 3);
                row->addChild(label);
                row->addChild(icon);
                row->addEventListener(MouseEvent::CLICK, [](Event&) {});
                panel->addChild(row);
                leaves.push_back(label);
                nodes += 3;
            }
        }
        panelListeners();
    }
    void panelListeners() {
        stage->addEventListener(MouseEvent::CLICK, [](Event&) {});
        stage->addEventListener(
            MouseEvent::MOUSE_MOVE, [](Event&) {}, true);
    }
};

std::vector<Point> points(int n) {
    // The fixed seed gives the hit test and the router tap the same points. Braces evaluate left
    // to right, so x is drawn before y.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, Stage::kWidth), y(0, 1100);
    std::vector<Point> out;
    for (int i = 0; i < n; ++i) out.push_back({x(rng), y(rng)});
    return out;
}

void BM_HitTest(benchmark::State& state) {
    Scene scene;
    auto pts = points(1024);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        // The mask works because 1024 is a power of two: i = 1024 wraps to 0. Change it together
        // with the number of points.
        auto hit = scene.stage->hitTest(pts[i++ & 1023]);
        hits += hit != nullptr;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["nodes"] = scene.nodes;
    state.counters["hitRate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_HitTest);

void BM_DispatchBubblingClick(benchmark::State& state) {
    Scene scene;
    size_t i = 0;
    for (auto _ : state) {
        MouseEvent e(MouseEvent::CLICK, 10, 10);
        // Starts at a label without a hit test, taking the 640 labels in turn.
        scene.leaves[i++ % scene.leaves.size()]->dispatchEvent(e);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_DispatchBubblingClick);

void BM_RouterTap(benchmark::State& state) {
    Loop loop{std::make_unique<VirtualClock>(0)};
    Loop::setCurrent(&loop);
    Scene scene;
    InputRouter input(*scene.stage);
    auto pts = points(1024);
    size_t i = 0;
    for (auto _ : state) {
        Point p = pts[i++ & 1023];
        input.pointerDown(p);
        input.pointerMove(p);
        input.pointerUp(p);
    }
    // Cleared while loop is still alive, so the current pointer never outlasts it.
    Loop::setCurrent(nullptr);
}
BENCHMARK(BM_RouterTap);

void BM_BoundsOfScreen(benchmark::State& state) {
    Scene scene;
    // Child 0 is the screen, the only child that Scene adds to the stage.
    auto screen = scene.stage->getChildAt(0);
    for (auto _ : state) benchmark::DoNotOptimize(screen->getBounds(scene.stage.get()));
}
BENCHMARK(BM_BoundsOfScreen);

}  // namespace

BENCHMARK_MAIN();
