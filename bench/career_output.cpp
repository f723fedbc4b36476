// The output screen's two budgets. GarmentPicture: rendering a decorated design on the dress
// form, framing it and writing it as PNG (at most 50 ms). DoneToFirstFrame: from the Done
// navigation to the output screen's first drawn frame in a headless game, the picture written
// and the customer dressed with it (at most 100 ms). Both use the real symbol library, the
// garment cut art and catalogue pictures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CataloguePicture.h"
#include "LaunchedGame.h"
#include "MedianRun.h"
#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/CareerSeams.h"
#include "career/output/GarmentPicture.h"
#include "career/output/OutputRules.h"
#include "career/output/OutputScreen.h"
#include "platform/assets/Bind.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/Files.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellStart.h"
#include "state/GameObj.h"
#include "studio/design/GarmentClass.h"
#include "studio/ingame/IngameScreen.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A headless game at the decorating screen of LA1's top, with a decorated design in hand.
struct Run : LaunchedGame {
    // Shared with IngameScreen::myCurrentDress and, while it is on show, with its display parent;
    // the benchmarks move this one object between parents.
    std::shared_ptr<GarmentClass> design;

    // The base constructor has already reset the game statics and launched the game, so values set
    // here are not wiped by that reset.
    Run() : LaunchedGame("mdv_bench_output") {
        // Index 0 is null so that the picture sits at index 1, the number setSelectedPattern gets
        // below.
        GameObj::_PatternArray = {nullptr, bench::cataloguePicture("Patterns/Pattern3.png")};
        GameObj::_AccessoryArray.assign(5, nullptr);
        for (int i = 1; i <= 4; ++i)
            GameObj::_AccessoryArray[size_t(i)] =
                bench::cataloguePicture("Accessories/accessory" + std::to_string(i) + ".png");
        GameObj::currentCity = 1;
        Game::currentCust = 1;
        Game::currentCustID = "LA1";
        Game::currentOrderID = "ord1";
        Game::currentorderNum = 1;
        Game::currentItemID = "item1";
        GameObj::SELECTED_DESIGN = "topScreen";
        // This has to come before the design is added, since the code below dereferences Game's
        // ingameScreen.
        send(NavigationEvent::screen("ingameScreen", "topScreen"));
        // Set after the navigation, so this value stands whatever the navigation left there.
        DocumentClass::PreviousScreen = "topScreen";
        GameObj::inGameCoins = 100000;
        design = std::make_shared<GarmentClass>();
        Game::getInstance()->ingameScreen->addChild(design);
        design->setBaseColor(0x7fb7e6, 0);
        // A new Sprite comes from each call, so the pattern and the four accessories do not share
        // a holder.
        auto holder = [] { return std::make_shared<Sprite>(); };
        design->setSelectedPattern(holder(), 1, 0.6, 0.6, 0, 0, "floral", 0);
        for (int i = 1; i <= 4; ++i) design->setSelectedAccessory(holder(), i, 0.3, 0.3, 0, 0, "bows", 0);
        IngameScreen::myCurrentDress = design;
    }
    // Runs before the base destructor, so the static lets go of the design while the game still
    // exists.
    ~Run() { IngameScreen::myCurrentDress.reset(); }
    void send(const Params& p) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, p, true);
        Game::getInstance()->dispatchEvent(e);
        // Runs the work the event queued, so a caller of send finds the navigation's queued
        // effects done.
        host.loop().drain();
    }
};

// The form, the design's place and the folder are prepared once; the loop times only the picture
// and its write to one file, replaced each round.
void BM_GarmentPicture(benchmark::State& state) {
    Run run;
    auto mannequin = SymbolLibrary::current().create("DressForm");
    auto body = requireChild<DisplayObject>(*mannequin, "main");
    run.design->setBackPartsVisible(false);
    mannequin->addChild(run.design);
    auto p = career::designPosition("topScreen", 1);
    run.design->setPosition(p->x, p->y);
    Files& files = Files::current();
    (void)files.makeFolder(Root::Storage, "ModivaneResource");
    size_t bytes = 0;
    for (auto _ : state) {
        // The body is nearly transparent while the picture is taken and opaque again afterwards,
        // so each round starts from the same form.
        body->setAlpha(0.01);
        career::GarmentPicture picture = career::takeGarmentPicture(*mannequin, *body, "topScreen");
        body->setAlpha(1);
        (void)files.write(Root::Storage, "ModivaneResource/LA1ord1item1.png", picture.png);
        bytes = picture.png.size();
    }
    state.counters["png_bytes"] = double(bytes);
}

// The timed part is the navigation, with its queued work, plus one frame; the way back is left
// out.
void BM_DoneToFirstFrame(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run.send(NavigationEvent::screen("outputScreen", "removeoutputScreen"));
        benchmark::DoNotOptimize(run.host.frame().pixels.data());
        // Going back and returning the design to the decorating screen restore what Run set up, so
        // the next round starts alike.
        state.PauseTiming();
        run.send(NavigationEvent::screen("removeoutputScreen", "topScreen"));
        Game::getInstance()->ingameScreen->addChild(run.design);
        state.ResumeTiming();
    }
}

// MedianReporter keeps only runs whose aggregate is "median", which exist only when a benchmark is
// repeated.
BENCHMARK(BM_GarmentPicture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DoneToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Each name must equal its benchmark function's name: for an unknown one medianMs gives -1 and
    // no verdict is printed. A missed budget shows in the text only, as the exit code is 0 either
    // way.
    return bench::runWithBudgets(argc, argv, {{"BM_GarmentPicture", 50}, {"BM_DoneToFirstFrame", 100}});
}
