// Figures of the saved game: a save after one change (the changed keys of both stores in one
// transaction of the working database),
// the load of a later start (the working database opened and checked, both stores read, every key
// converted, and the step keyed on the build's label, which runs at every start), the same start with
// a label that no step names, the order reset over its 168 pairs, and applying a full remote
// configuration reply.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/storage/Store.h"
#include "state/BackendContent.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/PackagedDatabase.h"
#include "state/SavedGame.h"
#include "state/StateTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The run's storage folders; the packaged database is the tests' app folder.
const fs::path& benchDir() {
    static fakes::TempDir dir{"bench-save"};
    return dir.path();
}

// One start of the game state on the storage folder: defaults, stores and database opened.
struct Process {
    explicit Process(const fs::path& storage, const char* label = platform::build::kVersionLabel) {
        GameObj::restoreDefaults();
        DocumentGlobals::restoreDefaults();
        GameStatics::restoreDefaults();
        DocumentGlobals::_versionLabel = label;
        DocumentGlobals::_gameVersion = "4.2.0";
        stores = std::make_unique<platform::Stores>(storage.string());
        platform::Stores::setCurrent(stores.get());
        DocumentGlobals::sqlConn = std::make_unique<sqlconnect>(
            "modivane.db", statetest::packagedAppFolder().str(), storage.string());
        SavedGame::openStores(*stores);
    }
    ~Process() {
        DocumentGlobals::sqlConn.reset();
        DocumentGlobals::sharedObjectData = nullptr;
        DocumentGlobals::sharedObjectDataStartUp = nullptr;
        platform::Stores::setCurrent(nullptr);
    }
    std::unique_ptr<platform::Stores> stores;
};

// A save as the career makes them, with a running contest in the game.
void SaveAfterAChange(benchmark::State& state) {
    const fs::path storage = benchDir() / "save";
    fs::remove_all(storage);
    Process process(storage);
    SavedGame::initSharedObjectData();
    for (const char* id : {"c0", "c1", "c2"}) {
        ContestRecord& r = GameObj::runningContest[id];
        r.theme = std::string("Theme of ") + id;
        r.allItem = GameObj::allItem;
        r.origItem = GameObj::allItem;
        for (const auto& type : GameObj::allItem) r.outfits[type] = ContestOutfit{};
    }
    for (auto _ : state) {
        GameObj::totalCoins += 1;
        SavedGame::flushSharedObjectData();
    }
}
BENCHMARK(SaveAfterAChange)->Unit(benchmark::kMicrosecond);

void laterStarts(benchmark::State& state, const char* label) {
    const fs::path storage = benchDir() / (std::string("load-") + label);
    fs::remove_all(storage);
    {
        Process first(storage, label);
        SavedGame::initSharedObjectData();
    }
    for (auto _ : state) {
        Process process(storage, label);
        SavedGame::initSharedObjectData();
    }
}

void LoadOfALaterStart(benchmark::State& state) {
    laterStarts(state, platform::build::kVersionLabel);
}
BENCHMARK(LoadOfALaterStart)->Unit(benchmark::kMicrosecond);

// The same start when no step is keyed on the label: the difference is the cost of the "2.1" step.
void LoadOfALaterStartWithoutAStep(benchmark::State& state) {
    laterStarts(state, "2.2");
}
BENCHMARK(LoadOfALaterStartWithoutAStep)->Unit(benchmark::kMicrosecond);

void OrderReset(benchmark::State& state) {
    const fs::path storage = benchDir() / "reset";
    fs::remove_all(storage);
    Process process(storage);
    for (auto _ : state) SavedGame::checkForCustomerState();
}
BENCHMARK(OrderReset)->Unit(benchmark::kMillisecond);

void ApplyRemoteConfiguration(benchmark::State& state) {
    const fs::path storage = benchDir() / "remote";
    fs::remove_all(storage);
    Process process(storage);
    SavedGame::initSharedObjectData();
    nlohmann::json extras = {
        {"levelup_gems", 3}, {"InstantFinish_gems", 1}, {"coin_multiplier", {{"1", 1}, {"2", 1.5}}}};
    const char* cities[] = {"LA",     "PARIS", "MILAN",    "LONDON",   "BERLIN",   "BARCELONA",
                            "SYDNEY", "TOKYO", "SHANGHAI", "CAPETOWN", "SAUPAULO", "NEWYORK"};
    for (int p = 0; p < 12; ++p) {
        extras["city_unlock"][cities[p]] = {{"S", 7 * (p + 1)}, {"C", 500 * p}};
        for (const auto& type : GameObj::allItem)
            extras["canvas_time_seconds"][cities[p]][type] = {{"T", p + 1}};
    }
    for (int d = 1; d <= 5; ++d)
        extras["daily_bonus"]["Day_" + std::to_string(d)] = {{"g", d}, {"c", 100 * d}};
    extras["feedback"] = {{"feedback_btn", {{"en", "a"}}}, {"feedback_text", {{"en", "b"}}}};
    extras["specialThemeName"] = {{"en", "Theme"}};
    const nlohmann::json reply = {{"result", {{"extras", extras}}}};
    // Every reply after the first brings the same values, so its save finds nothing new to write: this
    // is the cost of applying a reply.
    for (auto _ : state) BackendContent::updateValues(reply, "https://content.example/games/init");
}
BENCHMARK(ApplyRemoteConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
