// The catalogue picture preload (budget: 500 ms for all 238 pictures, one at a time), timed in
// a headless run of the real start-up from the moment the root has launched until the last
// texture is in its list; and the idle home screen afterwards, which should draw no frame in
// which nothing changed (the frames drawn per display frame are reported as a counter).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/CareerSeams.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellStart.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    explicit Run(const fs::path& data) {
        resetGameStatics();
        platform::AppConfig config;
        config.headless = true;
        config.appDir = platform::build::kAppDir;
        config.launch.dataDir = data.string();
        config.launch.documentsDir = (data / "docs").string();
        env = std::make_unique<platform::AppEnvironment>(config, &host.stage());
        registerAllScreens(ScreenCatalogue::current());
        context = makeScreenContext(*env, host.stage());
    }
    ~Run() {
        if (root) host.stage().removeChild(root);
    }
    platform::HeadlessHost host;
    CareerSeams careerSeams;
    std::unique_ptr<platform::AppEnvironment> env;
    ScreenContext context;
    std::shared_ptr<DocumentClass> root;
};

void CataloguePreload(benchmark::State& state) {
    fs::path base = fs::temp_directory_path() / ("mdv_bench_preload_" + std::to_string(::getpid()));
    int n = 0;
    double idleDrawn = 0, idleFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Run run(base / std::to_string(n++));
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        run.root = DocumentClass::launch(run.context);
        // Virtual time moves a frame at a time; the pictures load on the loop as it turns.
        while (!Game::getInstance()->preloadDone()) run.host.advance(33);
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        state.PauseTiming();
        run.host.advance(1000);
        run.host.frame();
        int64_t before = run.host.drawer().framesDrawn();
        int64_t framesBefore = run.host.loop().frameCount();
        for (int i = 0; i < 60; ++i) {
            run.host.advance(33);
            run.host.drawer().drawIfChanged();
        }
        idleDrawn += double(run.host.drawer().framesDrawn() - before);
        idleFrames += double(run.host.loop().frameCount() - framesBefore);
        state.ResumeTiming();
    }
    state.counters["idle_home_drawn_per_frame"] = idleFrames > 0 ? idleDrawn / idleFrames : 0;
    fs::remove_all(base);
}
BENCHMARK(CataloguePreload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
