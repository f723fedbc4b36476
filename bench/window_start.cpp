// The window's start, in the real window: from exec to the first present of modivane, beside the
// floor, mdv_window_floor, a bare SDL program of ours that opens a window of the same size (576 x
// 768) with SDL's default renderer and presents one Cairo-drawn frame. Budget: at most 1.5 times
// the floor, for a first run (a fresh data folder: the database is copied) and a later start.
// The runs take turns, so a busy machine slows them alike; the verdicts on the medians come at
// the end. Each program prints the steady clock at its first present; the time is taken from
// just before the spawn.
//
// Then one longer run of the window (3 s after its first present) gives the start's longest loop
// turn (budget: 20 ms; the drawing of a frame is reported beside it) and the idle home screen's
// wake-ups in its last second (budget: at most 1).
//
// Needs a display: run it under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 1024x768x24" build/release/bench/bench_window_start
// Sound goes to SDL's dummy driver, as in the window tests.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MedianRun.h"
#include "platform/core/BuildInfo.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRepetitions = 5;

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

fs::path scratch() {
    static fs::path p = fs::temp_directory_path() / ("mdv_bench_window_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
}

// The fields of a "window-report key=value ... gl="text"" line (the GL renderer's text, last,
// may hold spaces).
std::map<std::string, std::string> fieldsOf(std::string line) {
    std::map<std::string, std::string> out;
    if (auto gl = line.find(" gl=\""); gl != std::string::npos) {
        out["gl"] = line.substr(gl + 5, line.rfind('"') - gl - 5);
        line.resize(gl);
    }
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        auto eq = word.find('=');
        if (eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return out;
}

struct Outcome {
    int64_t spawnNs = 0;
    std::map<std::string, std::string> report;
    std::string error;
};

// Runs program with args, its standard output read for the report line.
Outcome run(const std::string& program, std::vector<std::string> args) {
    Outcome out;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        out.error = "no pipe";
        return out;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = 0;
    out.spawnNs = steadyNs();
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        out.error = "cannot start " + program;
        return out;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    auto at = text.find("window-report ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        out.error = program + " failed (no display? run under xvfb-run)";
        return out;
    }
    out.report = fieldsOf(text.substr(at, text.find('\n', at) - at));
    return out;
}

bool timed(benchmark::State& state, const Outcome& o) {
    if (!o.error.empty()) {
        state.SkipWithError(o.error.c_str());
        return false;
    }
    const int64_t presentNs = std::stoll(o.report.at("first-present-ns"));
    state.SetIterationTime(double(presentNs - o.spawnNs) / 1e9);
    return true;
}

std::string game() {
    return std::string(platform::build::kBuildDir) + "/modivane";
}

void WindowFloor(benchmark::State& state) {
    for (auto _ : state)
        if (!timed(state, run(MDV_WINDOW_FLOOR, {"576", "768"}))) break;
}

void WindowFirstRun(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        fs::path data = scratch() / ("first" + std::to_string(n++));
        fs::remove_all(data);
        if (!timed(state, run(game(), {"--data-dir", data.string(), "--window-report", "0"}))) break;
    }
}

void WindowLaterStart(benchmark::State& state) {
    const std::string data = (scratch() / "later").string();
    // The first run, untimed, makes the working database and the saved game.
    if (Outcome o = run(game(), {"--data-dir", data, "--window-report", "0"}); !o.error.empty()) {
        state.SkipWithError(o.error.c_str());
        return;
    }
    for (auto _ : state)
        if (!timed(state, run(game(), {"--data-dir", data, "--window-report", "0"}))) break;
}

BENCHMARK(WindowFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(WindowFirstRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(WindowLaterStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench::MedianReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double floor = reporter.medianMs("WindowFloor");
    std::printf("\n");
    for (const char* name : {"WindowFirstRun", "WindowLaterStart"}) {
        const double ms = reporter.medianMs(name);
        if (ms < 0 || floor <= 0) continue;
        std::printf("%s: exec to first present %.1f ms, floor %.1f ms, %.2f times (budget <= 1.5 %s)\n", name,
                    ms, floor, ms / floor, verdict(ms <= 1.5 * floor));
    }
    // The longer run: the start's loop turns and the idle home screen.
    const std::string data = (scratch() / "idle").string();
    Outcome o = run(game(), {"--data-dir", data, "--window-report", "3000"});
    if (o.error.empty()) {
        const double turn = std::stod(o.report["longest-turn-us"]) / 1000;
        const double draw = std::stod(o.report["longest-draw-us"]) / 1000;
        const long wakes = std::stol(o.report["wakes-last-second"]);
        std::printf(
            "window run of 3 s (renderer %s, GL %s): longest loop turn %.1f ms (budget <= 20 %s), longest "
            "frame drawing %.1f ms, %lld presents\n",
            o.report["renderer"].c_str(), o.report["gl"].c_str(), turn, verdict(turn <= 20), draw,
            std::stoll(o.report["presents"]));
        std::printf("idle home screen: %ld wake-ups in the last second (budget <= 1 %s)\n", wakes,
                    verdict(wakes <= 1));
    } else {
        std::printf("window run: %s\n", o.error.c_str());
    }
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    benchmark::Shutdown();
    return 0;
}
