#include <gtest/gtest.h>

#include <optional>

#include "SaveTestSupport.h"
#include "platform/core/Settings.h"
#include "state/SaveCodec.h"

using namespace savetest;
using G = GameObj;
using D = DocumentGlobals;

namespace {

int updatedUserEvents(const RecordingStateServices& services) {
    int n = 0;
    for (const auto& e : services.events)
        if (e.category == "Updated Users" && e.action == "Tap") ++n;
    return n;
}

// Marks the database so that the test can tell which rebuilds and resets ran: a canvas row whose
// state only a rebuild or the canvas unlock replaces, and a garment in production with 250 coins.
void markDatabase(SaveEnv& env) {
    env.sql().updateTable("UPDATE canvas SET state = ? WHERE ID = ?", {"marked", 1});
    env.sql().updateTable(
        "UPDATE orders SET status = ?, score = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
        {"production", 250, "LA1", "ord1", "item1"});
}

struct LadderCase {
    const char* fixture;
    int updatedEvents;
    int canvasRows;
    bool canvasTouched;
    int coinsOwed;
    const char* labelAfter;
    // Keys the steps store (or, when empty, leave absent), as the main store holds them afterwards.
    std::vector<std::pair<const char*, std::optional<StoreValue>>> stored;
};

}  // namespace

// Which steps a stored label takes, seen through what each step leaves behind, with the build's current
// label "2.1": every path ends with the live catalogue (237 cuts, 83 prints, 75 textures).
TEST(VersionLadder, StepsTakenByEachStoredLabel) {
    const std::vector<LadderCase> cases = {
        {"label_absent.json",
         1,
         237,
         true,
         250,
         "2.1",
         {{"custAttended", StoreValue(10)},
          {"isNormTutShown", StoreValue(true)},
          {"_gameVersion", StoreValue("4.2.0")}}},
        {"label_1.2.json",
         1,
         237,
         true,
         250,
         "2.1",
         {{"custAttended", StoreValue(10)}, {"isNormTutShown", StoreValue(true)}}},
        {"label_1.3.json",
         1,
         237,
         true,
         250,
         "2.1",
         {{"custAttended", std::nullopt}, {"isNormTutShown", StoreValue(true)}}},
        {"label_1.5.json", 1, 237, true, 0, "2.1", {{"isNormTutShown", std::nullopt}}},
        {"label_1.7.json",
         1,
         237,
         true,
         250,
         "2.1",
         {{"blinkShown", StoreValue(true)}, {"LastLevelPlayed", StoreValue(4)}}},
        {"label_1.8.json",
         1,
         237,
         true,
         250,
         "2.1",
         {{"isChallengeUnlocked", StoreValue(true)},
          {"isChallengeUnlockedPopShown", StoreValue(true)},
          {"blinkShown", std::nullopt}}},
        {"label_1.9.json", 2, 237, true, 250, "2.1", {{"isNormTutShown", std::nullopt}}},
        // The current label: its step runs again, but it is no update.
        {"label_2.1.json", 0, 237, true, 0, "2.1", {{"isNormTutShown", std::nullopt}}},
        {"label_2.0.json", 0, 237, false, 0, "2.0", {{"_gameVersion", StoreValue("3.0")}}},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        SaveEnv env;
        env.placeFixture(c.fixture);
        env.restart();
        markDatabase(env);
        const int32_t walletBefore = savecodec::readInt(env.main().get("totalCoins"));

        SavedGame::initSharedObjectData();

        EXPECT_EQ(updatedUserEvents(env.services), c.updatedEvents);
        EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM canvas"), std::to_string(c.canvasRows));
        EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM prints"), "83");
        EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM textures"), "75");
        EXPECT_EQ(env.dbValue("SELECT state FROM canvas WHERE ID = ?", {1}) != "marked", c.canvasTouched);
        EXPECT_EQ(G::totalCoins, walletBefore + c.coinsOwed);
        EXPECT_EQ(D::_versionLabel, c.labelAfter);
        StoreRecord main = env.mainFile();
        EXPECT_EQ(main.at("_versionLabel"), StoreValue(c.labelAfter));
        for (const auto& [key, value] : c.stored) {
            SCOPED_TRACE(key);
            if (value) {
                ASSERT_TRUE(main.count(key));
                EXPECT_EQ(main.at(key), *value);
            } else {
                EXPECT_FALSE(main.count(key));
            }
        }
        EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(G::totalCoins));
    }
}

TEST(VersionLadder, StepAOnACompletedOldGame) {
    SaveEnv env;
    env.placeFixture("label_1.2.json");
    env.restart();
    SavedGame::initSharedObjectData();

    EXPECT_EQ(G::currentLevel, 32);
    EXPECT_FALSE(D::isGameCompleted);
    EXPECT_FALSE(D::isRewardAdded);
    std::vector<bool> levels(14, true);
    levels[0] = false;
    for (int i = 8; i <= 13; ++i) levels[i] = false;
    EXPECT_EQ(G::levelCompletedArr, levels);
    EXPECT_EQ(G::custAttended, 10);
    EXPECT_EQ(D::USERID, 0.0);
    EXPECT_EQ(D::WatchAAdHour, 12);
    EXPECT_EQ(D::WatchAAdMinute, 0);
    EXPECT_EQ(G::levelUpGems, 3);  // stored as it stood: the default
    StoreRecord main = env.mainFile();
    EXPECT_EQ(main.at("currentLevel"), StoreValue(32));
    EXPECT_EQ(main.at("isGameCompleted"), StoreValue(false));
    EXPECT_EQ(main.at("isRewardAdded"), StoreValue(false));
    EXPECT_EQ(main.at("levelCompletedArr"), savecodec::toStore(levels));
    EXPECT_EQ(main.at("_versionLabel"), StoreValue("2.1"));
    EXPECT_EQ(main.at("_gameVersion"), StoreValue("4.2.0"));

    // The achievement list is completed to 18 entries and saved in its store.
    EXPECT_EQ(env.services.achievementSaves, 1);
    StoreRecord achievements = storeFile(env.storeFilePath("achievements"));
    const auto* list = achievements.at("_achievementArr").getIf<StoreValue::List>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 19u);
    EXPECT_EQ((*list)[16], (StoreValue(StoreValue::List{"MDV_4STAR_SYDNEY", false, ""})));
    EXPECT_EQ((*list)[18], (StoreValue(StoreValue::List{"MDV_5STAR_ALL", false, ""})));
}

TEST(VersionLadder, StepAKeepsEarnedAchievementsAndGivesTheIds) {
    SaveEnv env;
    platform::Settings::current().loadJson(
        {{"gameServices", {{"achievements", {{"MDV_COMPLETE_LA", "id-la"}, {"MDV_5STAR_ALL", "id-all"}}}}}});
    env.placeFixture("label_1.2.json");
    // An old list: a few entries, one earned, its ids from an older service setup.
    env.placeStore("achievements",
                   {{"_achievementArr",
                     StoreValue::List{nullptr, StoreValue::List{"MDV_COMPLETE_FIRST_CUST", true, "old-1"},
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      StoreValue::List{"MDV_COMPLETE_LA", true, "old-10"}}}});
    env.restart();
    SavedGame::initSharedObjectData();
    platform::Settings::current().loadJson(nlohmann::json::object());

    const auto list = env.services.achievementArr();
    ASSERT_EQ(list.size(), 19u);
    EXPECT_EQ(list[1], (StoreValue(StoreValue::List{"MDV_COMPLETE_FIRST_CUST", true, ""})));
    EXPECT_EQ(list[10], (StoreValue(StoreValue::List{"MDV_COMPLETE_LA", true, "id-la"})));
    EXPECT_TRUE(list[5].isNull());
    EXPECT_EQ(list[18], (StoreValue(StoreValue::List{"MDV_5STAR_ALL", false, "id-all"})));
}

TEST(VersionLadder, StepBResetsTheContestKeys) {
    SaveEnv env("2.2");  // a label no step names: the catalogue rebuild of "2.1" would relock three cuts
    env.placeFixture("label_1.3.json");
    env.restart();
    SavedGame::initSharedObjectData();

    EXPECT_TRUE(G::isNormTutShown);
    EXPECT_TRUE(G::runningContest.empty());
    EXPECT_TRUE(G::runningContestIDs.empty());
    EXPECT_EQ(G::contestId, "");
    EXPECT_FALSE(G::voteStarted);
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM canvas WHERE state <> ?", {"unlock"}), "0");
    EXPECT_EQ(
        env.dbValue("SELECT COUNT(*) FROM orders WHERE isDelivered <> ? OR status <> ?", {"true", "start"}),
        "0");
    // Steps before the ladder's keys are untouched.
    EXPECT_EQ(G::currentLevel, 6);
    EXPECT_EQ(G::storedHeart, 11);
}

TEST(VersionLadder, Step1_7CountsTheOpenCities) {
    SaveEnv env;
    env.placeFixture("label_1.7.json");  // cities 1 to 4 open
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::LastLevelPlayed, 4);
    EXPECT_EQ(G::CityCustAttended, (std::vector<Int32>{0, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(G::blinkShown);
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders"), "424");
}

TEST(VersionLadder, TheVersionNumberStep) {
    // A save without a version number loses index 7 of its level list.
    SaveEnv env;
    env.placeFixture("label_absent.json");
    env.restart();
    SavedGame::initSharedObjectData();
    ASSERT_EQ(G::levelCompletedArr.size(), 14u);
    EXPECT_FALSE(G::levelCompletedArr[7]);
    EXPECT_TRUE(G::levelCompletedArr[2]);
    EXPECT_EQ(env.mainFile().at("levelCompletedArr"), savecodec::toStore(G::levelCompletedArr));
}

TEST(VersionLadder, AStepKeyedOnTheCurrentLabelRunsAtEveryStart) {
    struct Case {
        const char* current;
        std::vector<int> eventsPerStart;  // "Updated Users" events of the first, second and third start
    };
    // Only a start that came from another label counts as an update.
    for (const Case& c : {Case{"2.1", {2, 0, 0}}, Case{"2.2", {1, 0, 0}}}) {
        SCOPED_TRACE(c.current);
        SaveEnv env(c.current, "4.1");
        env.placeFixture("label_1.9.json");
        for (std::size_t start = 0; start < c.eventsPerStart.size(); ++start) {
            env.restart();
            SavedGame::initSharedObjectData();
            EXPECT_EQ(updatedUserEvents(env.services), c.eventsPerStart[start]) << "start " << start + 1;
            EXPECT_EQ(D::_versionLabel, c.current);
        }
    }
}
