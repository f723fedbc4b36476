// The contest client's two budgets. MergeFiftyContests: a running-contest reply of 50 contests
// merged into 50 stored records (every one listed and refreshed, none new) and the game saved
// (at most 5 ms). The reply's times change from one round to the next, as the countdowns do, so
// every save has records to write. It runs twice: with the stores and the working database on the
// disk, where the flush waits for the disk's sync of the store file (the same wait as any save of
// the game: see bench_save_game's SaveAfterAChange), and in a memory-backed folder (/dev/shm),
// where the sync costs nothing and the figure is the client's and the store's own work. The
// picture requests of the merge are not part of it (no file root installed: they return at once).
// ParseLeaderboard: a leaderboard reply of 100 ranked entries read into GameObj::voteCustURL (at
// most 2 ms), without the picture queue it then starts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "MedianRun.h"
#include "contests/ChallengeHelper.h"
#include "fakes/TestFiles.h"
#include "platform/storage/Store.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"
#include "state/StateTestSupport.h"
#include "state/sqlconnect.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json contestRow(int i, int contestEnd) {
    json prizes = json::object();
    for (int rank = 1; rank <= 10; ++rank)
        prizes[std::to_string(rank)] = {{"g", 11 - rank}, {"c", 1000 - 90 * rank}};
    const std::string id = "contest" + std::to_string(i);
    return {{"contest_id", id},
            {"theme", "Summer Garden Party " + std::to_string(i)},
            {"theme_description", "Design a light outfit for an evening garden party with friends."},
            {"themebackground", "https://contest.example/uploads/themes/bg_" + id + ".jpg"},
            {"beachwear", i % 5 == 0 ? "yes" : "no"},
            {"contest_end", contestEnd + i},
            {"voting_ends_in_minutes", contestEnd + 86400 + i},
            {"cost_to_enter", {{"g", 2}, {"c", 250}}},
            {"award_for_voting", {{"g", 0}, {"c", 10}}},
            {"prizes", prizes},
            {"special_event", i % 7 == 0 ? "yes" : "no"},
            {"event_promo", i % 7 == 0 ? "https://contest.example/uploads/promo/p_" + id + ".jpg" : ""},
            {"event_types", std::to_string(1 + i % 4)},
            {"canvases", "dress,top,pant,skirt,shoes,bag"}};
}

std::string runningReply(int contestEnd) {
    json rows = json::array();
    for (int i = 0; i < 50; ++i) rows.push_back(contestRow(i, contestEnd));
    return json{{"result", rows}}.dump();
}

// The folder the stores go to: on the disk (/tmp), or in memory (/dev/shm), where the flush's sync
// costs nothing, which leaves the client's and the store's own work.
fs::path storageFor(bool onDisk) {
    static fakes::TempDir disk{"bench-contests"};
    static const fs::path memory = [] {
        fs::path m = fs::exists("/dev/shm")
                         ? fs::path("/dev/shm") / ("mdv-bench-contests-" + std::to_string(::getpid()))
                         : disk.path() / "memory";
        fs::remove_all(m);
        fs::create_directories(m);
        return m;
    }();
    return onDisk ? disk.path() / "merge" : memory / "merge";
}

void mergeFifty(benchmark::State& state, bool onDisk) {
    const fs::path storage = storageFor(onDisk);
    fs::remove_all(storage);
    GameObj::restoreDefaults();
    DocumentGlobals::restoreDefaults();
    GameStatics::restoreDefaults();
    auto stores = std::make_unique<platform::Stores>(storage.string());
    platform::Stores::setCurrent(stores.get());
    SavedGame::openStores(*stores);
    DocumentGlobals::sqlConn =
        std::make_unique<sqlconnect>("modivane.db", statetest::packagedAppFolder().str(), storage.string());
    SavedGame::initSharedObjectData();
    const std::string replies[2] = {runningReply(3600), runningReply(3599)};
    ChallengeHelper::getContestValue(replies[1]);  // the 50 stored records
    int round = 0;
    for (auto _ : state) ChallengeHelper::getContestValue(replies[round++ % 2]);
    if (GameObj::runningContest.size() != 50) state.SkipWithError("the records were not merged");
    DocumentGlobals::sqlConn.reset();
    DocumentGlobals::sharedObjectData = nullptr;
    DocumentGlobals::sharedObjectDataStartUp = nullptr;
    platform::Stores::setCurrent(nullptr);
    fs::remove_all(storage);
}
void MergeFiftyContestsOnDisk(benchmark::State& state) {
    mergeFifty(state, true);
}
BENCHMARK(MergeFiftyContestsOnDisk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void MergeFiftyContestsInMemory(benchmark::State& state) {
    mergeFifty(state, false);
}
BENCHMARK(MergeFiftyContestsInMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void ParseLeaderboard(benchmark::State& state) {
    GameObj::restoreDefaults();
    json rows = json::array();
    for (int rank = 1; rank <= 100; ++rank)
        rows.push_back(
            {{"contest_id", "contest7"},
             {"rank", rank},
             {"player_id", "g0" + std::to_string(1000000 + rank)},
             {"player_name", "Player Number " + std::to_string(rank)},
             {"player_image", "https://players.example/avatars/" + std::to_string(rank) + ".png"},
             {"score", 1000.5 - rank},
             {"image_url", "https://contest.example/uploads/entries/e" + std::to_string(rank) + ".png"},
             {"country_code", "GB"}});
    const std::string reply = json{{"result", rows}}.dump();
    for (auto _ : state) ChallengeHelper::getLeaderBoardDetail(reply);
    const auto* board = std::get_if<std::vector<LeaderboardEntry>>(&GameObj::voteCustURL);
    if (!board || board->size() != 100) state.SkipWithError("the leaderboard was not read");
}
BENCHMARK(ParseLeaderboard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithBudgets(
        argc, argv,
        {{"MergeFiftyContestsOnDisk", 5}, {"MergeFiftyContestsInMemory", 5}, {"ParseLeaderboard", 2}});
}
