// Figures of the start-up's text step: reading and parsing a language text table from the
// application folder, and building the twelve city customer tables from it and the database.
// Both run once per start, inside the cold-start budget.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/BuildInfo.h"
#include "platform/storage/Files.h"
#include "shell/texts/CityTables.h"
#include "shell/texts/TextTable.h"
#include "state/sqlconnect.h"

namespace fs = std::filesystem;

namespace {

fs::path storageDir() {
    static fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("mdv_bench_texts_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void LoadTextTable(benchmark::State& state) {
    platform::Files files(platform::build::kAppDir, storageDir().string(), storageDir().string());
    const char* lang = state.range(0) == 0 ? "en" : "tr";
    for (auto _ : state)
        benchmark::DoNotOptimize(loadTextTable(lang, files).table.recordCount(TextSection::Cities));
}
BENCHMARK(LoadTextTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 168 entries: 168 counts and six statements per order row (about 2900 statements).
void BuildCityTables(benchmark::State& state) {
    platform::Files files(platform::build::kAppDir, storageDir().string(), storageDir().string());
    TextTable texts = loadTextTable("en", files).table;
    sqlconnect db("modivane.db", platform::build::kAppDir, storageDir().string());
    for (auto _ : state) benchmark::DoNotOptimize(buildCityTables(texts, db)[11].size());
}
BENCHMARK(BuildCityTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
