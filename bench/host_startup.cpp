// Start-up to the first drawn frame in headless mode (budget: 150 ms from a cold start, and at
// most 2.5 times ProcessHelp, the same program doing nothing but printing its usage; a later start
// the same). The repetitions of the programs take turns, so a busy machine slows them alike, and
// the verdicts on the medians are printed at the end.
//
// ProcessToFirstFrame runs the real program with an empty script, each time with a new, empty
// data folder, and times it from spawn to exit: exec, linking, platform set-up, symbol
// library, the sixteen start-up steps (database copy, saved game, text table), the teaser's
// first frame, and the exit after it. ProcessLaterStart does the same on one data folder. InProcessStart does
// the same set-up inside this process (warm: fonts and libraries already loaded); its first iteration shows
// the one-time costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "MedianRun.h"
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRepetitions = 5;

fs::path scratch() {
    fs::path p = fs::temp_directory_path() / ("mdv_bench_start_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
}

// Runs modivane with args; the time from spawn to exit in seconds, or an error text.
std::variant<double, std::string> runModivane(std::vector<std::string> args) {
    std::string program = std::string(platform::build::kBuildDir) + "/modivane";
    std::vector<char*> argv{program.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Quiet: --help prints its text, the game nothing at the default log level.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::string("cannot start modivane");
    int status = 0;
    waitpid(pid, &status, 0);
    auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string("modivane failed");
    return std::chrono::duration<double>(t1 - t0).count();
}

// One timed iteration; false (with the reason) when the run fails.
bool timedRun(benchmark::State& state, std::vector<std::string> args) {
    auto r = runModivane(std::move(args));
    if (auto* error = std::get_if<std::string>(&r)) {
        state.SkipWithError(error->c_str());
        return false;
    }
    state.SetIterationTime(std::get<double>(r));
    return true;
}

// The yardstick: a process that starts and ends without the game.
void ProcessHelp(benchmark::State& state) {
    for (auto _ : state)
        if (!timedRun(state, {"--help"})) break;
}
BENCHMARK(ProcessHelp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// A first run: empty data folder, so the database is copied and the saved game written; the
// script is empty, so the run ends right after the first drawn frame (the teaser).
void ProcessToFirstFrame(benchmark::State& state) {
    fs::path root = scratch();
    std::ofstream(root / "empty.txt") << "# nothing: start, draw the first frame, end\n";
    int run = 0;
    for (auto _ : state) {
        fs::path data = root / ("data" + std::to_string(run++));
        fs::remove_all(data);
        if (!timedRun(state,
                      {"--headless", "--data-dir", data.string(), "--script", (root / "empty.txt").string()}))
            break;
    }
    fs::remove_all(root);
}
BENCHMARK(ProcessToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// A later start: the same data folder every time (working database and saved game exist).
void ProcessLaterStart(benchmark::State& state) {
    fs::path root = scratch();
    std::ofstream(root / "empty.txt") << "# nothing\n";
    std::string data = (root / "data").string();
    std::vector<std::string> args{"--headless", "--data-dir", data, "--script",
                                  (root / "empty.txt").string()};
    // The first run, untimed, makes the working database and the saved game.
    if (auto r = runModivane(args); std::holds_alternative<std::string>(r)) {
        state.SkipWithError(std::get<std::string>(r).c_str());
        return;
    }
    for (auto _ : state)
        if (!timedRun(state, args)) break;
    fs::remove_all(root);
}
BENCHMARK(ProcessLaterStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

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
        CareerSeams careerSeams;
        resetGameStatics();
        registerAllScreens(ScreenCatalogue::current());
        ScreenContext context = makeScreenContext(env, host.stage());
        auto root = DocumentClass::launch(context);
        benchmark::DoNotOptimize(host.frame().pixels.data());
        host.stage().removeChild(root);
    }
    fs::remove_all(root);
}
BENCHMARK(InProcessStart)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    bench::MedianReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    double help = reporter.medianMs("ProcessHelp");
    for (const char* name : {"ProcessToFirstFrame", "ProcessLaterStart"}) {
        double ms = reporter.medianMs(name);
        if (ms < 0 || help <= 0) continue;
        std::printf("%s: %.1f ms, %.2f times --help (%.1f ms); budget <= 150 ms %s, <= 2.5 times %s\n", name,
                    ms, ms / help, help, ms <= 150 ? "met" : "MISSED", ms <= 2.5 * help ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return 0;
}
