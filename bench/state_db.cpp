// Figures of the state database: generating the packaged database, the largest rebuild step on a copy
// of it, and the order look-ups that the career screens make (a COUNT per order, one value per item).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "fakes/TestFiles.h"
#include "state/PackagedDatabase.h"
#include "state/StateTestSupport.h"
#include "state/dataClass.h"
#include "state/sqlconnect.h"

namespace fs = std::filesystem;

namespace {

// The run's storage folders; the packaged database is the tests' app folder.
const fs::path& benchDir() {
    static fakes::TempDir dir{"bench-state"};
    return dir.path();
}

void GeneratePackagedDatabase(benchmark::State& state) {
    const std::string out = (benchDir() / "generated.db").string();
    for (auto _ : state) benchmark::DoNotOptimize(writePackagedDatabase(out).ok());
}
BENCHMARK(GeneratePackagedDatabase)->Unit(benchmark::kMillisecond);

// handleOrderUpdateForV1_9 issues the most statements of the six steps (about 820).
void LargestRebuildStep(benchmark::State& state) {
    const fs::path storage = benchDir() / "storage";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(storage);
        sqlconnect sql("modivane.db", statetest::packagedAppFolder().str(), storage.string());
        state.ResumeTiming();
        sql.handleOrderUpdateForV1_9();
    }
}
BENCHMARK(LargestRebuildStep)->Unit(benchmark::kMillisecond);

// All 168 orders: the count of garments, then each garment's type.
void OrderLookups(benchmark::State& state) {
    const fs::path storage = benchDir() / "lookups";
    fs::remove_all(storage);
    sqlconnect sql("modivane.db", statetest::packagedAppFolder().str(), storage.string());
    for (auto _ : state) {
        for (const auto& order : dataClass::careerOrders) {
            sql.selectTable("SELECT COUNT(itemType) FROM orders WHERE custID = ? AND orderID = ?",
                            {order.custID, order.orderID});
            const int n = std::stoi(sql.getResult().value_or("0"));
            for (int i = 1; i <= n; ++i) {
                sql.selectTable("SELECT itemType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                                {order.custID, order.orderID, "item" + std::to_string(i)});
                benchmark::DoNotOptimize(sql.getResult());
            }
        }
    }
}
BENCHMARK(OrderLookups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
