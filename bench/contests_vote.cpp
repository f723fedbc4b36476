// The voting screen's budget: with a page of five entry pictures in (the container's vote queue holds
// them, decoded), opening the voting screen over the voting list and drawing its first frame, at most
// 100 ms. A headless game with the real symbol library; the pictures come once from a loopback server
// through the real queue, and every repetition opens the screen anew as the queue does.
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
#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "fakes/TestPictures.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellStart.h"
#include "shell/contestQueues/ContestQueues.h"
#include "state/GameObj.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 5;

void navigate(Params p) {
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(p), true);
    Game::getInstance()->dispatchEvent(e);
}

struct Run : LaunchedGame {
    fakes::FakeHttpServer server;
    bool ready = false;

    Run() : LaunchedGame("mdv_bench_vote") {
        using G = GameObj;
        G::GameMode = "Challenge";
        G::isVoteTutShown = G::voteStarted = true;
        VotingContest c;
        c.contest_id = "301";
        c.theme = "Winter Gala";
        c.votingEnd = 86'400;
        c.imageVoteNo = kEntries;
        G::ContestArray = {c};
        G::contestId = "301";
        G::currentTheme = c.theme;
        navigate(NavigationEvent::screen("voteThemeScreen", "challengeScreen"));

        // Entry pictures of a model's size, each of its own colour.
        std::vector<VoteImageEntry> page;
        for (int i = 0; i < kEntries; ++i) {
            const std::string path = "/entry" + std::to_string(i) + ".png";
            server.on("GET", path,
                      fakes::FakeReply::bytes(fakes::pngBytes(520, 760, 0xff000000u | (0x203040u * (i + 1))),
                                              "image/png"));
            page.push_back({std::to_string(17 + i), "entry", 0, server.url(path), false, ""});
        }
        G::voteCustURL = page;
        G::Barpercent = 100 / kEntries;
        ContestQueues::instance().loadVoteImage();
        ready = fakes::runUntil(
            host.loop(), [] { return int(G::voteImageSeqArr.size()) == kEntries; }, 20'000);
        host.frame();
    }
    ~Run() {
        server.stop();
        ContestQueues::instance().reset();
    }
};

void BM_OpenVoteScreenWithFivePictures(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the page's pictures did not arrive");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the list beneath, drawn, as before the page came in.
        navigate(NavigationEvent::popup("removeVoteScreen", ""));
        run.host.frame();
        state.ResumeTiming();
        navigate(NavigationEvent::popup("addVoteScreen", ""));
        benchmark::DoNotOptimize(run.host.frame().pixels.data());
    }
    if (!Game::getInstance()->voteScreen) state.SkipWithError("the voting screen did not open");
}

BENCHMARK(BM_OpenVoteScreenWithFivePictures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithBudgets(argc, argv, {{"BM_OpenVoteScreenWithFivePictures", 100}});
}
