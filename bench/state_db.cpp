// Figures of the state database: generating the packaged database, the largest rebuild step on a copy
// of it, and the order look-ups that the career screens make (a COUNT per order, one value per item).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "state/PackagedDatabase.h"
#include "state/dataClass.h"
#include "state/sqlconnect.h"

namespace fs = std::filesystem;

namespace {

fs::path benchDir() {
    static fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("mdv_bench_state_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d / "app");
        if (platform::Status s = writePackagedDatabase((d / "app" / "modivane.db").string()); !s)
            throw std::runtime_error(s.error());  // nothing to measure without it
        return d;
    }();
    return dir;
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
        sqlconnect sql("modivane.db", (benchDir() / "app").string(), storage.string());
        state.ResumeTiming();
        sql.handleOrderUpdateForV1_9();
    }
}
BENCHMARK(LargestRebuildStep)->Unit(benchmark::kMillisecond);

// All 168 orders: the count of garments, then each garment's type.
void OrderLookups(benchmark::State& state) {
    const fs::path storage = benchDir() / "lookups";
    fs::remove_all(storage);
    sqlconnect sql("modivane.db", (benchDir() / "app").string(), storage.string());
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
