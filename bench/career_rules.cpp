// Figures of the career rules on the packaged database: the collect-rewards scan over all 168 orders
// (it runs silently at every entry to the garment picker and the design screen), with nothing to list
// and with every order ready, and one order board tick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "career/rules/OrderItems.h"
#include "career/rules/RewardCollector.h"
#include "fakes/TestFiles.h"
#include "state/PackagedDatabase.h"
#include "state/StateTestSupport.h"
#include "state/sqlconnect.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNow = 1'700'000'000'500;

// The run's storage folders; the packaged database is the tests' app folder.
const fs::path& benchDir() {
    static fakes::TempDir dir{"bench-career"};
    return dir.path();
}

career::CustomerNames noNames() {
    return [](int, int) { return std::pair<std::string, std::string>{"name", "profession"}; };
}

void ScanNothingToCollect(benchmark::State& state) {
    const fs::path storage = benchDir() / "empty";
    fs::remove_all(storage);
    sqlconnect sql("modivane.db", statetest::packagedAppFolder().str(), storage.string());
    career::RewardCollector collector(
        sql, [] { return kNow; }, noNames());
    for (auto _ : state) benchmark::DoNotOptimize(collector.scan().size());
}
BENCHMARK(ScanNothingToCollect)->Unit(benchmark::kMillisecond);

void ScanEveryOrderReady(benchmark::State& state) {
    const fs::path storage = benchDir() / "ready";
    fs::remove_all(storage);
    sqlconnect sql("modivane.db", statetest::packagedAppFolder().str(), storage.string());
    sql.updateTable("UPDATE orders SET status = ?, score = ?, hearts = ?", {"ready", 100, 3});
    career::RewardCollector collector(
        sql, [] { return kNow; }, noNames());
    for (auto _ : state) benchmark::DoNotOptimize(collector.scan().size());
}
BENCHMARK(ScanEveryOrderReady)->Unit(benchmark::kMillisecond);

// A four-garment board with every garment in production, far from ready.
void BoardTick(benchmark::State& state) {
    const fs::path storage = benchDir() / "tick";
    fs::remove_all(storage);
    sqlconnect sql("modivane.db", statetest::packagedAppFolder().str(), storage.string());
    sql.updateTable("UPDATE orders SET status = ?, timeStamp = ?",
                    {"production", std::to_string(kNow + 3600000)});
    career::OrderItems items(sql, [] { return kNow; });
    const career::OrderKey order{"LA2", "ord2"};
    for (auto _ : state) benchmark::DoNotOptimize(items.tick(order).size());
}
BENCHMARK(BoardTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
