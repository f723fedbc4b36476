// Start-up in headless mode, with the disk's syncs told apart from the rest. The repetitions of
// the programs take turns, so a busy machine slows them alike, and the verdicts on the medians
// are printed at the end.
//
// ProcessHelp is the yardstick: the same program doing nothing but printing its usage.
// ProcessToFirstFrame runs the real program with an empty script, each time with a new, empty
// data folder, from spawn to exit: exec, linking, platform set-up, symbol library, the sixteen
// start-up steps (database copy, saved game, text table), the teaser's first frame, and the exit
// after it (budget: 150 ms, and at most 2.5 times ProcessHelp). ProcessLaterStart does the same on
// one data folder. ProcessToHome is a first run to the home screen, the teaser's 600 ms of virtual
// time included (budget: at most 3 times ProcessHelp). Each of these runs again with the disk's
// syncs stubbed out (mdv_nosync, preloaded): the difference is what the syncs cost, and the count
// of syncs asked for is reported. ProcessServeLA plays LA's seven customers through the real
// screens (the career_serve_la script), with and without syncs (budget: at most 1.03 times).
// InProcessStart does the first-frame set-up inside this process (warm: fonts and libraries
// already loaded); its first iteration shows the one-time costs.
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

// How a run is started: syncs stubbed or not, and the folder it runs in (its screenshots land
// there).
struct Spawn {
    bool noSync = false;
    std::string cwd;
    std::string syncCountFile;  // with noSync: where the stub appends the run's count of syncs
};

// Runs modivane with args; the time from spawn to exit in seconds, or an error text.
std::variant<double, std::string> runModivane(std::vector<std::string> args, const Spawn& how = {}) {
    std::string program = std::string(platform::build::kBuildDir) + "/modivane";
    std::vector<char*> argv{program.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (how.noSync) {
        env.push_back(std::string("LD_PRELOAD=") + MDV_NOSYNC_LIBRARY);
        if (!how.syncCountFile.empty()) env.push_back("MDV_SYNC_COUNT_FILE=" + how.syncCountFile);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Quiet: --help prints its text, the game nothing at the default log level.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!how.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, how.cwd.c_str());
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::string("cannot start modivane");
    int status = 0;
    waitpid(pid, &status, 0);
    auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string("modivane failed");
    return std::chrono::duration<double>(t1 - t0).count();
}

// One timed iteration; false (with the reason) when the run fails.
bool timedRun(benchmark::State& state, std::vector<std::string> args, const Spawn& how = {}) {
    auto r = runModivane(std::move(args), how);
    if (auto* error = std::get_if<std::string>(&r)) {
        state.SkipWithError(error->c_str());
        return false;
    }
    state.SetIterationTime(std::get<double>(r));
    return true;
}

// The syncs the stub counted in a benchmark's runs, on average (a counter of the benchmark).
void countSyncs(benchmark::State& state, const fs::path& file) {
    std::ifstream in(file);
    double total = 0, runs = 0;
    for (long n; in >> n; ++runs) total += double(n);
    if (runs > 0) state.counters["syncs"] = total / runs;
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

constexpr const char* kEmptyScript = "# nothing: start, draw the first frame, end\n";
constexpr const char* kHomeScript = "wait 600\nexpect screen introScreen\n";

// A first run: empty data folder, so the database is copied and the saved game written; with the
// empty script the run ends right after the first drawn frame (the teaser), with the home script
// once the home screen has come.
void firstRuns(benchmark::State& state, const char* script, bool noSync) {
    fs::path root =
        scratch() / (std::string(noSync ? "nosync-" : "") + (script == kHomeScript ? "home" : "first"));
    fs::create_directories(root);
    std::ofstream(root / "script.txt") << script;
    const fs::path counts = root / "syncs.txt";
    int run = 0;
    for (auto _ : state) {
        fs::path data = root / ("data" + std::to_string(run++));
        fs::remove_all(data);
        if (!timedRun(state,
                      {"--headless", "--data-dir", data.string(), "--script", (root / "script.txt").string()},
                      {noSync, {}, counts.string()}))
            break;
    }
    countSyncs(state, counts);
    fs::remove_all(root);
}
void ProcessToFirstFrame(benchmark::State& state) {
    firstRuns(state, kEmptyScript, false);
}
void ProcessToFirstFrameNoSync(benchmark::State& state) {
    firstRuns(state, kEmptyScript, true);
}
void ProcessToHome(benchmark::State& state) {
    firstRuns(state, kHomeScript, false);
}
void ProcessToHomeNoSync(benchmark::State& state) {
    firstRuns(state, kHomeScript, true);
}

// A later start: the same data folder every time (working database and saved game exist).
void laterStarts(benchmark::State& state, bool noSync) {
    fs::path root = scratch() / (noSync ? "later-nosync" : "later");
    fs::create_directories(root);
    std::ofstream(root / "empty.txt") << kEmptyScript;
    std::string data = (root / "data").string();
    std::vector<std::string> args{"--headless", "--data-dir", data, "--script",
                                  (root / "empty.txt").string()};
    // The first run, untimed, makes the working database and the saved game.
    if (auto r = runModivane(args); std::holds_alternative<std::string>(r)) {
        state.SkipWithError(std::get<std::string>(r).c_str());
        return;
    }
    const fs::path counts = root / "syncs.txt";
    for (auto _ : state)
        if (!timedRun(state, args, {noSync, {}, counts.string()})) break;
    countSyncs(state, counts);
    fs::remove_all(root);
}
void ProcessLaterStart(benchmark::State& state) {
    laterStarts(state, false);
}
void ProcessLaterStartNoSync(benchmark::State& state) {
    laterStarts(state, true);
}

// LA's seven customers served, from a first start (the e2e script, its screenshots in a scratch
// folder).
void serveLA(benchmark::State& state, bool noSync) {
    fs::path root = scratch() / (noSync ? "la-nosync" : "la");
    const std::string script = std::string(platform::build::kSourceDir) + "/tests/e2e/career_serve_la.txt";
    const fs::path counts = root / "syncs.txt";
    int run = 0;
    for (auto _ : state) {
        fs::path work = root / std::to_string(run++);
        fs::remove_all(work);
        fs::create_directories(work);
        if (!timedRun(state, {"--headless", "--data-dir", (work / "data").string(), "--script", script},
                      {noSync, work.string(), counts.string()}))
            break;
    }
    countSyncs(state, counts);
    fs::remove_all(root);
}
void ProcessServeLA(benchmark::State& state) {
    serveLA(state, false);
}
void ProcessServeLANoSync(benchmark::State& state) {
    serveLA(state, true);
}

#define MDV_PROCESS_BENCHMARK(name, iterations) \
    BENCHMARK(name)                             \
        ->UseManualTime()                       \
        ->Unit(benchmark::kMillisecond)         \
        ->Iterations(iterations)                \
        ->Repetitions(kRepetitions)             \
        ->ReportAggregatesOnly(true)

MDV_PROCESS_BENCHMARK(ProcessToFirstFrame, 10);
MDV_PROCESS_BENCHMARK(ProcessToFirstFrameNoSync, 10);
MDV_PROCESS_BENCHMARK(ProcessLaterStart, 10);
MDV_PROCESS_BENCHMARK(ProcessLaterStartNoSync, 10);
MDV_PROCESS_BENCHMARK(ProcessToHome, 10);
MDV_PROCESS_BENCHMARK(ProcessToHomeNoSync, 10);
MDV_PROCESS_BENCHMARK(ProcessServeLA, 2);
MDV_PROCESS_BENCHMARK(ProcessServeLANoSync, 2);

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
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double help = reporter.medianMs("ProcessHelp");
    std::printf("\n");
    struct Figure {
        const char* name;
        double budgetMs;     // <= 0: none
        double budgetTimes;  // times --help
    };
    for (const Figure& f : {Figure{"ProcessToFirstFrame", 150, 2.5}, Figure{"ProcessLaterStart", 150, 2.5},
                            Figure{"ProcessToHome", 0, 3}}) {
        const double ms = reporter.medianMs(f.name);
        if (ms < 0 || help <= 0) continue;
        const std::string stubbed = std::string(f.name) + "NoSync";
        const double noSync = reporter.medianMs(stubbed);
        std::printf("%s: %.1f ms, %.2f times --help (%.1f ms); budget", f.name, ms, ms / help, help);
        if (f.budgetMs > 0) std::printf(" <= %.0f ms %s,", f.budgetMs, verdict(ms <= f.budgetMs));
        std::printf(" <= %.1f times %s\n", f.budgetTimes, verdict(ms <= f.budgetTimes * help));
        if (noSync > 0)
            std::printf("  syncs stubbed: %.1f ms (%.2f times --help), so %.0f syncs cost %.1f ms (%.0f%%)\n",
                        noSync, noSync / help, reporter.counter(stubbed, "syncs"), ms - noSync,
                        100 * (ms - noSync) / ms);
    }
    const double la = reporter.medianMs("ProcessServeLA"),
                 laNoSync = reporter.medianMs("ProcessServeLANoSync");
    if (la > 0 && laNoSync > 0)
        std::printf(
            "ProcessServeLA: %.0f ms with syncs, %.0f ms with %.0f syncs stubbed, %.3f times (budget <= 1.03 "
            "%s)\n",
            la, laNoSync, reporter.counter("ProcessServeLANoSync", "syncs"), la / laNoSync,
            verdict(la <= 1.03 * laNoSync));
    benchmark::Shutdown();
    return 0;
}
