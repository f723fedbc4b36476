// The catalogue picture preload (budget: 500 ms for all 238 pictures, one at a time) in the real
// start-up, on a real-time loop turned as the desktop host turns it (each turn: the loop's work,
// then the stage drawn when it changed; between turns the host's wait, cut short when a picture's
// decoding finishes), from the moment the root has launched until the last texture is in its
// list. Reported beside it: the median and the longest loop turn during the preload (budget: no
// turn longer than 20 ms: the pictures are decoded off the loop, which is given back between
// them), and the idle home screen afterwards, which should draw no frame in which nothing changed
// (frames drawn per display frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "MedianRun.h"
#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/CareerSeams.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HostCore.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellStart.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The host's wait for events, here only for the loop's wake-ups.
class Waiter {
  public:
    void wake() {
        std::lock_guard lock(m_);
        woken_ = true;
        cv_.notify_one();
    }
    void wait(int ms) {
        std::unique_lock lock(m_);
        cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return woken_; });
        woken_ = false;
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool woken_ = false;
};

struct Run {
    explicit Run(const fs::path& data) {
        resetGameStatics();
        platform::AppConfig config;
        config.headless = true;  // the silent mixer, recorded links: nothing of the desktop's outside
        config.appDir = platform::build::kAppDir;
        config.launch.dataDir = data.string();
        config.launch.documentsDir = (data / "docs").string();
        env = std::make_unique<platform::AppEnvironment>(config, &host.stage());
        registerAllScreens(ScreenCatalogue::current());
        context = makeScreenContext(*env, host.stage());
        host.loop().setWakeup([this] { waiter.wake(); });
    }
    ~Run() {
        host.loop().setWakeup(nullptr);
        if (root) host.stage().removeChild(root);
    }
    // One turn as the desktop host makes it; the loop's own part of it in ms.
    double turn() {
        auto t0 = Clock::now();
        int sleepMs = host.loop().runOnce();
        auto t1 = Clock::now();
        host.drawer().drawIfChanged();
        if (sleepMs > 0) waiter.wait(sleepMs);
        return msBetween(t0, t1);
    }
    platform::HostCore host{std::make_unique<platform::RealClock>()};
    Waiter waiter;
    CareerSeams careerSeams;
    std::unique_ptr<platform::AppEnvironment> env;
    ScreenContext context;
    std::shared_ptr<DocumentClass> root;
};

std::vector<double> allTurns;
int preloads = 0;

void CataloguePreload(benchmark::State& state) {
    fs::path base = fs::temp_directory_path() / ("mdv_bench_preload_" + std::to_string(::getpid()));
    int n = 0;
    double idleDrawn = 0, idleFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Run run(base / std::to_string(n++));
        state.ResumeTiming();
        auto t0 = Clock::now();
        run.root = DocumentClass::launch(run.context);
        while (!Game::getInstance()->preloadDone()) allTurns.push_back(run.turn());
        auto t1 = Clock::now();
        ++preloads;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        state.PauseTiming();
        // The home screen, a second after the teaser, left alone for two seconds.
        while (msBetween(t1, Clock::now()) < 1600) run.turn();
        int64_t before = run.host.drawer().framesDrawn();
        int64_t framesBefore = run.host.loop().frameCount();
        auto idleStart = Clock::now();
        while (msBetween(idleStart, Clock::now()) < 2000) run.turn();
        idleDrawn += double(run.host.drawer().framesDrawn() - before);
        idleFrames += double(run.host.loop().frameCount() - framesBefore);
        state.ResumeTiming();
    }
    state.counters["idle_home_drawn_per_frame"] = idleFrames > 0 ? idleDrawn / idleFrames : 0;
    fs::remove_all(base);
}
BENCHMARK(CataloguePreload)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench::MedianReporter reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double preload = reporter.medianMs("CataloguePreload");
    if (preload > 0 && !allTurns.empty()) {
        std::vector<double> turns = allTurns;
        std::sort(turns.begin(), turns.end());
        const double median = turns[turns.size() / 2], longest = turns.back();
        std::printf(
            "\npreload of 238 pictures: %.1f ms (budget <= 500 ms %s) in %zu loop turns a run; turn median "
            "%.3f ms, longest %.2f ms (budget <= 20 ms %s)\n",
            preload, verdict(preload <= 500), allTurns.size() / size_t(std::max(1, preloads)), median,
            longest, verdict(longest <= 20));
    }
    benchmark::Shutdown();
    return 0;
}
