// Figures of a game action's save: a delivery settled whole (its payout, hearts, level, city test and
// served count, the rows' reset and both stores, then the one durable commit) on the working database
// in a temporary folder of this machine's disk; and the syncs of the LA play (tests/e2e/
// career_serve_la.txt) run by the built game under the kill loop's counting library, against the
// game actions it takes (every Produce and every Deliver), first start included.
//
// Budgets: the delivery at most 5 ms on a quiet disk; the play at most as many syncs as game
// actions plus a constant (the counters say both, and the constant).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "career/rules/DeliveryPayout.h"
#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"
#include "state/StateTestSupport.h"

namespace fs = std::filesystem;

namespace {

const fs::path& benchDir() {
    static fakes::TempDir dir{"bench-actions"};
    return dir.path();
}

// One start of the game state on the storage folder, loaded as at start.
struct Process {
    explicit Process(const fs::path& storage)
        : files(statetest::packagedAppFolder().str(), storage.string(), (storage / "home").string()) {
        GameObj::restoreDefaults();
        DocumentGlobals::restoreDefaults();
        GameStatics::restoreDefaults();
        platform::Loop::setCurrent(&loop);
        platform::Files::setCurrent(&files);
        StateServices::setCurrent(&services);
        stores = std::make_unique<platform::Stores>(storage.string());
        platform::Stores::setCurrent(stores.get());
        DocumentGlobals::sqlConn = std::make_unique<sqlconnect>(
            "modivane.db", statetest::packagedAppFolder().str(), storage.string());
        SavedGame::openStores(*stores);
        SavedGame::initSharedObjectData();
    }
    ~Process() {
        DocumentGlobals::sqlConn.reset();
        DocumentGlobals::sharedObjectData = nullptr;
        DocumentGlobals::sharedObjectDataStartUp = nullptr;
        platform::Stores::setCurrent(nullptr);
        StateServices::setCurrent(nullptr);
        platform::Files::setCurrent(nullptr);
        platform::Loop::setCurrent(nullptr);
    }
    platform::Loop loop{std::make_unique<platform::VirtualClock>(1'700'000'000'000)};
    platform::Files files;
    PlaceholderStateServices services;
    std::unique_ptr<platform::Stores> stores;
};

void DeliveryCommit(benchmark::State& state) {
    const fs::path storage = benchDir() / "delivery";
    fs::remove_all(storage);
    Process process(storage);
    sqlconnect& sql = *DocumentGlobals::sqlConn;
    GameObj::cityName = "LA";
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string cust = "LA" + std::to_string(n++ % 7 + 1);
        sql.updateTable(
            "UPDATE orders SET status = ?, score = ?, hearts = ? WHERE custID = ? AND orderID = ?",
            {"ready", 120, 4, cust, "ord1"});
        state.ResumeTiming();
        auto result = career::DeliveryPayout(sql).settle(career::DeliveryRequest::inHand({cust, "ord1"}),
                                                         career::PayoutPolicy::rewardScreen());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(DeliveryCommit)->Unit(benchmark::kMillisecond);

// ---- The LA play's syncs

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game actions of a driver script: every Produce and every Deliver it taps.
int gameActions(const fs::path& script) {
    std::istringstream lines(readText(script));
    int actions = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tap ", 0) == 0 && (line.find("/btnProduction") != std::string::npos ||
                                           line.find("/btnDeliver") != std::string::npos))
            ++actions;
    return actions;
}

void CareerServeLaSyncs(benchmark::State& state) {
    // The built game and the counting library, beside this program in the build tree.
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const fs::path game = build / "modivane";
    const fs::path shim = build / "tests" / "e2e" / "libmdv_killshim.so";
    const fs::path script = fs::path(platform::build::kSourceDir) / "tests" / "e2e" / "career_serve_la.txt";
    if (!fs::exists(game) || !fs::exists(shim)) {
        state.SkipWithError("build modivane and mdv_killshim first");
        return;
    }
    const fs::path dir = benchDir() / "serve-la";
    long syncs = 0, renames = 0, unlinks = 0, writes = 0;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        const fs::path counts = dir / "counts.txt";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("LD_PRELOAD", shim.c_str(), 1);
            ::setenv("MDV_KILL_DIR", (dir / "data").c_str(), 1);
            ::setenv("MDV_KILL_COUNT", counts.c_str(), 1);
            // The script's shots land in the run's folder, not where the benchmark was started.
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr) ||
                ::chdir(dir.c_str()) != 0)
                ::_exit(126);
            ::execl(game.c_str(), game.c_str(), "--headless", "--data-dir", (dir / "data").c_str(),
                    "--documents-dir", (dir / "documents").c_str(), "--script", script.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the LA play failed");
            return;
        }
        std::istringstream(readText(counts)) >> syncs >> renames >> unlinks >> writes;
    }
    const int actions = gameActions(script);
    state.counters["syncs"] = double(syncs);
    state.counters["actions"] = actions;
    state.counters["syncs_beyond_actions"] = double(syncs - actions);
    state.counters["renames"] = double(renames);
}
BENCHMARK(CareerServeLaSyncs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
