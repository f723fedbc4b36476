// Start-up to the first drawn frame in headless mode (budget: 150 ms from a cold start).
//
// ProcessToFirstFrame runs the real program with an empty script, each time with a new, empty
// data folder, and times it from spawn to exit: exec, linking, platform set-up, symbol
// library, scene, first frame, and the exit after it. InProcessStart does the same set-up
// inside this process (warm: fonts and libraries already loaded); its first iteration shows the
// one-time costs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "career/registerCareerScreens.h"
#include "contests/registerContestScreens.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "services/registerServicesScreens.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellStart.h"
#include "shell/registerShellScreens.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"
#include "studio/registerStudioScreens.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    fs::path p = fs::temp_directory_path() / ("mdv_bench_start_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
}

void ProcessToFirstFrame(benchmark::State& state) {
    fs::path root = scratch();
    std::ofstream(root / "empty.txt") << "# nothing: start, draw the first frame, end\n";
    std::string program = std::string(platform::build::kBuildDir) + "/modivane";
    int run = 0;
    for (auto _ : state) {
        fs::path data = root / ("data" + std::to_string(run++));
        fs::remove_all(data);
        std::string dataArg = data.string(), script = (root / "empty.txt").string();
        const char* argv[] = {program.c_str(), "--headless",   "--data-dir", dataArg.c_str(),
                              "--script",      script.c_str(), nullptr};
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start modivane");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        auto t1 = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("modivane failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    fs::remove_all(root);
}
BENCHMARK(ProcessToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void InProcessStart(benchmark::State& state) {
    fs::path root = scratch();
    int run = 0;
    for (auto _ : state) {
        platform::AppConfig config;
        config.headless = true;
        config.appDir = platform::build::kAppDir;
        config.launch.dataDir = (root / ("data" + std::to_string(run++))).string();
        config.launch.documentsDir = (root / "docs").string();
        platform::HeadlessHost host;
        platform::AppEnvironment env(config);
        DocumentClass::restoreDefaults();
        Game::restoreDefaults();
        GameObj::restoreDefaults();
        auto& catalogue = ScreenCatalogue::current();
        registerShellScreens(catalogue);
        registerStudioScreens(catalogue);
        registerCareerScreens(catalogue);
        registerContestScreens(catalogue);
        registerServicesScreens(catalogue);
        ScreenContext context = makeScreenContext(env, host.stage());
        auto root = DocumentClass::launch(context);
        host.loop().drain();
        benchmark::DoNotOptimize(host.frame().pixels.data());
        host.stage().removeChild(root);
    }
    fs::remove_all(root);
}
BENCHMARK(InProcessStart)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
