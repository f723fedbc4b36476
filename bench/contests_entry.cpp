// The contest entry screen's budget: the gallery snapshot plus the entry picture (render, crop,
// encode both) for one dressed model, at most 60 ms. A headless game on the entry screen with the
// real symbol library and a dress and shoes worn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "LaunchedGame.h"
#include "MedianRun.h"
#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/CareerSeams.h"
#include "contests/finalScreen/FinalScreen.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/BitmapOps.h"
#include "platform/storage/Files.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellStart.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Run : LaunchedGame {
    // The record and its pictures must be in place before the navigation at the end, because the
    // screen is opened on them.
    Run() : LaunchedGame("mdv_bench_entry") {
        ContestRecord r;
        // The theme is also part of each garment's picture path below, so it is set before the
        // loop.
        r.theme = "Garden Party";
        r.allItem = r.origItem = {"dress", "shoes"};
        // Matches the two kinds listed in allItem and origItem.
        r.orderLength = 2;
        for (const char* kind : {"dress", "shoes"}) {
            r.outfits[kind].status = "ready";
            r.outfits[kind].output = kind;
            r.outfits[kind].itemLabel = kind;
            // A plain opaque rectangle stands for the garment: 220 x 380 for the dress, 90 x 40
            // for the shoes. Comparing with a std::string compares the text, not the pointers.
            BitmapData garment(kind == std::string("dress") ? 220 : 90,
                               kind == std::string("dress") ? 380 : 40, false, 0xFFCC2244);
            (void)Files::current().write(Root::Storage, ImageWriter::contestPicturePath(r.theme, kind),
                                         *encodePng(garment));
        }
        // The same id must be the key here, the entry in runningContestIDs and the current
        // contestId.
        GameObj::runningContest["101"] = r;
        GameObj::runningContestIDs = {"101"};
        GameObj::contestId = "101";
        GameObj::GameMode = "Challenge";
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                          NavigationEvent::screen("finalScreen", "challengeOrderScreen"), true);
        Game::getInstance()->dispatchEvent(e);
        // Gives the screen 300 virtual ms to come up and dress its model before anything is
        // measured.
        host.advance(300);
    }
};

void BM_SnapshotAndEntryPicture(benchmark::State& state) {
    Run run;
    auto screen = std::dynamic_pointer_cast<FinalScreen>(Game::getInstance()->findLive("finalScreen"));
    // The null test comes first, so dressed() is called only on a live screen. Returning here
    // keeps an undressed model from being reported as a fast result.
    if (!screen || !screen->dressed()) {
        state.SkipWithError("the entry screen is not up with its model dressed");
        return;
    }
    size_t bytes = 0;
    // Both pictures are made in every round, so the time is their sum, as the single budget
    // expects.
    for (auto _ : state) {
        const std::vector<uint8_t> jpeg = screen->snapshotPicture();
        const std::vector<uint8_t> png = screen->entryPicture();
        bytes = jpeg.size() + png.size();
        benchmark::DoNotOptimize(bytes);
    }
    // The sizes of the last round's two pictures added together, reported beside the time.
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(BM_SnapshotAndEntryPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The budget is matched by function name, so renaming the benchmark means changing this string
    // too.
    return bench::runWithBudgets(argc, argv, {{"BM_SnapshotAndEntryPicture", 60}});
}
