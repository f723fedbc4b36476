#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "state/BackendContent.h"
#include "state/CityTable.h"
#include "state/SaveCodec.h"

using namespace savetest;
using nlohmann::json;
using G = GameObj;
using D = DocumentGlobals;

namespace {

constexpr const char* kSource = "https://content.example/games/init?game_id=mdv_portrait_android";

json fullReply() {
    return json::parse(readFile(fixture("remote_full.json")));
}

json replyWith(json extras) {
    return json{{"result", {{"extras", std::move(extras)}}}};
}

// A started game with its saved state written, as when the first reply of a run arrives.
struct Started : SaveEnv {
    Started() { SavedGame::initSharedObjectData(); }
};

}  // namespace

TEST(RemoteConfiguration, AFullReplyOnAFreshInstall) {
    Started env;
    D::lang = "de";
    ASSERT_TRUE(BackendContent::updateValues(fullReply(), kSource));

    EXPECT_EQ(G::totalCoins, 5000);
    EXPECT_EQ(G::totalGems, 100);
    EXPECT_TRUE(G::coinUpdated);
    EXPECT_EQ(G::levelUpGems, 4);
    EXPECT_EQ(G::instantFinish_Gems, 2);
    EXPECT_EQ(D::WatchAAdHour, 6);
    EXPECT_EQ(D::WatchAAdMinute, 30);
    EXPECT_EQ(G::ApplovinGems, 5);
    EXPECT_EQ(G::ApplovinFrequency, 7);
    EXPECT_EQ(G::challengeHeartNeed, 0);
    EXPECT_EQ(G::IncentivizedRating, 1);
    EXPECT_EQ(G::coinMultiplier, (std::vector<double>{0, 1, 1.5, 2, 2.5, 3.5}));

    // Cities by ascending S whatever the member order; then the ladder and table city.
    ASSERT_EQ(G::dynamicHeartArray.size(), 13u);
    EXPECT_EQ(G::dynamicHeartArray[0], (std::vector<double>{0, 0}));
    EXPECT_EQ(G::dynamicHeartArray[1], (std::vector<double>{10, 0}));
    EXPECT_EQ(G::dynamicHeartArray[12], (std::vector<double>{120, 5500}));
    EXPECT_EQ(G::levelHeartArr[25], 50);
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"SAUPAULO"}), "5000");

    // Production times by ascending time; entries past the reply's keep their values.
    const auto& la = G::itemTimeArray[0];
    ASSERT_EQ(la.size(), 9u);
    EXPECT_EQ(la[0].item, "scarf");
    EXPECT_EQ(la[1].item, "top");
    EXPECT_EQ(la[2].item, "dress");
    EXPECT_EQ(la[2].time, 30);
    EXPECT_EQ(la[3].item, "beachwear");  // the default's fourth entry
    const auto& paris = G::itemTimeArray[1];
    ASSERT_EQ(paris.size(), 11u);
    EXPECT_EQ(paris[0].item, "sarong");
    EXPECT_EQ(paris[8].item, "scarf");
    EXPECT_EQ(paris[9].item, "shoes");
    EXPECT_EQ(paris[10].item, "bag");
    EXPECT_EQ(G::itemTimeArray[12][0].item, "dress");
    EXPECT_EQ(G::itemTimeArray[12][0].time, 45.5);
    EXPECT_EQ(G::itemTimeArray[2][0].item, "scarf");  // MILAN not in the reply

    EXPECT_EQ(G::bonusArray[1], (std::vector<double>{1, 100}));
    EXPECT_EQ(G::bonusArray[5], (std::vector<double>{5, 1000}));
    EXPECT_EQ(G::feedback_btn, "Enjoying the studio?");
    EXPECT_EQ(G::feedback_text, "Tell us what to make better.");
    EXPECT_EQ(G::spclThemeName, "Pariser Lichter");
    EXPECT_EQ(G::spclThemeBgUrl, "https://content.example/mdv/bg/theme_header/ParisLights_Patch.jpg");
    EXPECT_EQ(env.services.specialImages, std::vector<std::string>{G::spclThemeBgUrl});

    StoreRecord main = env.mainFile();
    EXPECT_EQ(main.at("coinUpdated"), StoreValue(true));
    EXPECT_EQ(main.at("levelUpGems"), StoreValue(4));
    EXPECT_EQ(main.at("levelHeartArr"), savecodec::toStore(G::levelHeartArr));
    StoreRecord coin = env.coinFile();
    EXPECT_EQ(coin.at("previouslyViewed"), StoreValue(true));
    EXPECT_EQ(coin.at("totalCoins"), StoreValue(5000));
    EXPECT_EQ(coin.at("ApplovinGems"), StoreValue(5));

    // A later reply leaves the wallet alone.
    json again = fullReply();
    again["result"]["extras"]["ingame_coin"] = 1;
    G::totalCoins = 4900;
    BackendContent::updateValues(again, kSource);
    EXPECT_EQ(G::totalCoins, 4900);

    // So does the next start, whose load marked the coin store, even without coinUpdated.
    env.restart();
    SavedGame::initSharedObjectData();
    G::coinUpdated = false;
    BackendContent::updateValues(again, kSource);
    EXPECT_EQ(G::totalCoins, 4900);
}

TEST(RemoteConfiguration, ACoinChangeBeforeTheFirstReplyKeepsTheWallet) {
    Started env;
    G::totalCoins = 3100;  // a delivery paid out
    SavedGame::flushCoinDB();
    BackendContent::updateValues(fullReply(), kSource);
    EXPECT_EQ(G::totalCoins, 3100);
    EXPECT_EQ(G::totalGems, 50);
    EXPECT_FALSE(G::coinUpdated);
}

TEST(RemoteConfiguration, WholeNumberMembers) {
    // A value that is there but is no whole amount is refused: the value in force (3) stays.
    struct Case {
        json value;
        int32_t expected;
    };
    const std::vector<Case> cases = {{2, 2},
                                     {2.0, 2},
                                     {0, 0},
                                     {-3, 3},
                                     {2.5, 3},
                                     {"2", 3},
                                     {true, 3},
                                     {nullptr, 3},
                                     {4294967296.0, 3},
                                     {2147483647, 2147483647},
                                     {2147483648u, 3},
                                     {json::array({2}), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Started env;
        BackendContent::updateValues(replyWith({{"levelup_gems", c.value}}), kSource);
        EXPECT_EQ(G::levelUpGems, c.expected);
    }
    {
        // Below 0 opens the contests at once: a value, not a fault.
        Started env;
        BackendContent::updateValues(replyWith({{"MultiplayerHeartNeed", -3}, {"ingame_coin", -5}}), kSource);
        EXPECT_EQ(G::challengeHeartNeed, -3);
        EXPECT_EQ(G::totalCoins, 3000);
    }
    // Absent members give 0, the start wallet included.
    Started env;
    BackendContent::updateValues(replyWith(json::object()), kSource);
    EXPECT_EQ(G::instantFinish_Gems, 0);
    EXPECT_EQ(G::challengeHeartNeed, 0);
    EXPECT_EQ(G::totalCoins, 0);
    EXPECT_TRUE(G::coinUpdated);
}

TEST(RemoteConfiguration, Multipliers) {
    Started env;
    json multipliers = {{"1", 10}, {"2", 20}, {"3", "not a number"}, {"4", -1}, {"5", 50}};
    BackendContent::updateValues(replyWith({{"coin_multiplier", multipliers}}), kSource);
    SavedGame::flushSharedObjectData();
    // Entry k from the k-th member by name; one that is no number, or is negative, leaves its entry.
    ASSERT_EQ(G::coinMultiplier.size(), 6u);
    EXPECT_EQ(G::coinMultiplier, (std::vector<double>{0, 10, 20, 2, 2.5, 50}));
    // Saved in the configuration's form: each entry it set as a one-element list, the others bare.
    using List = StoreValue::List;
    const StoreValue saved(List{0.0, List{10.0}, List{20.0}, 2.0, 2.5, List{50.0}});
    EXPECT_EQ(env.mainFile().at("coinMultiplier"), saved);
    // ... and read back as the numbers they hold, still in that form at the next save.
    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::coinMultiplier, (std::vector<double>{0, 10, 20, 2, 2.5, 50}));
    EXPECT_EQ(env.mainFile().at("coinMultiplier"), saved);

    // A table longer than the hearts 1 to 5 would put "10" on entry 2: refused whole.
    json ten = json::object();
    for (int k = 1; k <= 10; ++k) ten[std::to_string(k)] = k * 100;
    BackendContent::updateValues(replyWith({{"coin_multiplier", ten}}), kSource);
    EXPECT_EQ(G::coinMultiplier, (std::vector<double>{0, 10, 20, 2, 2.5, 50}));
}

TEST(RemoteConfiguration, ABadValueIsRefusedAndTheOthersApply) {
    Started env;
    BackendContent::updateValues(fullReply(), kSource);
    const auto citiesBefore = G::dynamicHeartArray;
    const auto day2Before = G::bonusArray[2];

    json reply = fullReply();
    json& x = reply["result"]["extras"];
    x["levelup_gems"] = -1;
    x["InstantFinish_gems"] = 6;
    x["city_unlock"]["PARIS"] = {{"S", 20.5}, {"C", 500}};  // hearts are whole
    x["city_unlock"]["MILAN"] = {{"S", 30}, {"C", -1000}};  // coins are not negative
    x["city_unlock"]["LONDON"]["C"] = 1600;
    x["daily_bonus"]["Day_2"] = {{"g", 1}, {"c", -200}};
    x["daily_bonus"]["Day_3"]["c"] = 333;
    x["canvas_time_seconds"]["LA"]["top"] = {{"T", -20}};
    x["canvas_time_seconds"]["LA"]["dress"] = {{"T", 3}};
    BackendContent::updateValues(reply, kSource);

    EXPECT_EQ(G::levelUpGems, 4);
    EXPECT_EQ(G::instantFinish_Gems, 6);
    // The refused cities keep their slots and values; the others apply, and the ladder follows.
    EXPECT_EQ(G::dynamicHeartArray[2], citiesBefore[2]);
    EXPECT_EQ(G::dynamicHeartArray[3], citiesBefore[3]);
    EXPECT_EQ(G::dynamicHeartArray[4], (std::vector<double>{40, 1600}));
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"LONDON"}), "1600");
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"MILAN"}), "1000");
    EXPECT_EQ(G::bonusArray[2], day2Before);
    EXPECT_EQ(G::bonusArray[3], (std::vector<double>{2, 333}));
    // The top keeps the time it had (20 s) and sorts by it; the dress moves first.
    const auto& la = G::itemTimeArray[0];
    EXPECT_EQ(la[0].item, "dress");
    EXPECT_EQ(la[1].item, "scarf");
    EXPECT_EQ(la[2].item, "top");
    EXPECT_EQ(la[2].time, 20);
    // The reply is saved as a whole.
    EXPECT_EQ(env.mainFile().at("levelUpGems"), StoreValue(4));
    EXPECT_EQ(env.mainFile().at("instantFinish_Gems"), StoreValue(6));
}

TEST(RemoteConfiguration, AMemberWithoutItsNumberKeepsItsSlot) {
    Started env;
    BackendContent::updateValues(fullReply(), kSource);
    const auto citiesBefore = G::dynamicHeartArray;

    json reply = fullReply();
    json& x = reply["result"]["extras"];
    x["city_unlock"]["PARIS"] = {{"S", "twenty"}, {"C", 900}};
    for (int c = 3; c <= 12; ++c) x["city_unlock"][std::string(CityTable::idOf(c))]["C"] = 7000 + c;
    x["canvas_time_seconds"]["LA"]["top"] = json::object();  // no time: keeps the time it has
    x["daily_bonus"]["Day_3"] = {{"g", "7"}, {"c", 999}};    // unusable day: keeps its values
    x["daily_bonus"]["Day_4"]["c"] = 4444;
    x["levelup_gems"] = 9;
    const auto day3Before = G::bonusArray[3];
    BackendContent::updateValues(reply, kSource);

    // PARIS keeps slot 2 and its values; the later cities stay in their own slots.
    ASSERT_EQ(G::dynamicHeartArray.size(), 13u);
    EXPECT_EQ(G::dynamicHeartArray[2], citiesBefore[2]);
    for (int c = 3; c <= 12; ++c)
        EXPECT_EQ(G::dynamicHeartArray[c], (std::vector<double>{10.0 * c, 7000.0 + c}));
    EXPECT_EQ(env.dbValue("SELECT money FROM city WHERE ID = ?", {"MILAN"}), "7003");
    const auto& la = G::itemTimeArray[0];
    EXPECT_EQ(la[0].item, "scarf");
    EXPECT_EQ(la[1].item, "top");
    EXPECT_EQ(la[1].time, 20);  // from the first reply
    EXPECT_EQ(la[2].item, "dress");
    // The rest of the reply applies and is saved.
    EXPECT_EQ(G::bonusArray[3], day3Before);
    EXPECT_EQ(G::bonusArray[4][1], 4444);
    EXPECT_EQ(env.mainFile().at("levelUpGems"), StoreValue(9));
}

TEST(RemoteConfiguration, PartialReplies) {
    {
        SCOPED_TRACE("without cities and production times: the rest applies and is saved");
        Started env;
        json reply = fullReply();
        reply["result"]["extras"].erase("city_unlock");
        reply["result"]["extras"].erase("canvas_time_seconds");
        BackendContent::updateValues(reply, kSource);
        EXPECT_EQ(G::dynamicHeartArray.size(), 1u);
        EXPECT_EQ(G::levelHeartArr[67], 84);
        EXPECT_EQ(G::itemTimeArray[0][0].time, 2);
        EXPECT_EQ(G::bonusArray[3], (std::vector<double>{2, 300}));
        EXPECT_EQ(env.mainFile().at("bonusArray"), savecodec::toStore(G::bonusArray));
    }
    struct Stop {
        const char* what;
        void (*cut)(json& extras);
        double day1Coins;  // what the first bonus day holds afterwards
        const char* feedbackButton;
    };
    for (const Stop& s :
         {Stop{"no daily bonus", [](json& x) { x.erase("daily_bonus"); }, 0, nullptr},
          Stop{"a day missing", [](json& x) { x["daily_bonus"].erase("Day_3"); }, 100, nullptr},
          Stop{"no feedback text", [](json& x) { x["feedback"].erase("feedback_text"); }, 100,
               "Enjoying the studio?"},
          Stop{"no theme name", [](json& x) { x.erase("specialThemeName"); }, 100, "Enjoying the studio?"}}) {
        SCOPED_TRACE(s.what);
        Started env;
        const std::string defaultButton = G::feedback_btn;
        const std::string defaultBackground = G::spclThemeBgUrl;
        json reply = fullReply();
        s.cut(reply["result"]["extras"]);
        BackendContent::updateValues(reply, kSource);
        // Applied in memory up to where it stopped, never saved by this reply (only the start wallet was).
        EXPECT_EQ(G::levelUpGems, 4);
        EXPECT_EQ(G::dynamicHeartArray.size(), 13u);
        EXPECT_EQ(G::bonusArray[1][1], s.day1Coins);
        EXPECT_EQ(G::feedback_btn, s.feedbackButton ? s.feedbackButton : defaultButton);
        EXPECT_EQ(G::spclThemeBgUrl, defaultBackground);
        EXPECT_TRUE(env.services.specialImages.empty());
        EXPECT_EQ(env.mainFile().at("levelUpGems"), StoreValue(3));
        EXPECT_EQ(env.mainFile().at("coinUpdated"), StoreValue(true));
    }
}

TEST(RemoteConfiguration, MalformedReplies) {
    for (const json& reply :
         {json::array({1, 2}), json("text"), json(nullptr), json{{"result", 1}},
          json{{"result", {{"interstitial_timer", 5}}}}, json{{"result", {{"extras", "x"}}}}}) {
        SCOPED_TRACE(reply.dump());
        Started env;
        const StoreRecord before = env.mainFile();
        BackendContent::updateValues(reply, kSource);
        EXPECT_EQ(G::totalCoins, 3000);
        EXPECT_EQ(G::levelUpGems, 3);
        EXPECT_FALSE(G::coinUpdated);
        EXPECT_EQ(env.mainFile(), before);
    }

    // Members of the wrong kind inside a reply.
    Started env;
    json reply = fullReply();
    json& x = reply["result"]["extras"];
    // A city never set before has no slot value to sort by: it comes after the others and sets nothing.
    x["city_unlock"]["LA"]["S"] = "10";
    x["canvas_time_seconds"]["LA"]["top"] = 20;  // no {T}: sorts by its current time
    x["specialThemeBg"] = 42;
    BackendContent::updateValues(reply, kSource);
    EXPECT_EQ(G::dynamicHeartArray.size(), 12u);
    EXPECT_EQ(G::dynamicHeartArray[1], (std::vector<double>{20, 500}));
    EXPECT_EQ(G::itemTimeArray[0][0].item, "scarf");
    EXPECT_EQ(G::itemTimeArray[0][1].item, "top");
    EXPECT_EQ(G::itemTimeArray[0][2].item, "dress");
    EXPECT_EQ(G::spclThemeBgUrl, "");
    EXPECT_TRUE(env.services.specialImages.empty());
}

TEST(RemoteConfiguration, OnlyFromAVerifiedSource) {
    struct Case {
        const char* url;
        bool verified;
    };
    for (const Case& c :
         {Case{kSource, true}, Case{"HTTPS://content.example/games/init", true},
          Case{"http://content.example/games/init", false}, Case{"http://127.0.0.1:8123/games/init", true},
          Case{"http://localhost/games/init", true}, Case{"http://[::1]:80/x", true},
          Case{"http://127.0.0.1.example.com/x", false}, Case{"http://127.0.0.2/x", false},
          Case{"http://user@127.0.0.1/x", false}, Case{"ftp://content.example/x", false}, Case{"", false},
          Case{"https://", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(BackendContent::isVerifiedSource(c.url), c.verified);
    }
    Started env;
    EXPECT_FALSE(BackendContent::updateValues(fullReply(), "http://content.example/games/init"));
    EXPECT_EQ(G::totalCoins, 3000);
    EXPECT_EQ(G::levelUpGems, 3);
}

TEST(RemoteConfiguration, Sorters) {
    const json hearts = {{"2", 1}, {"10", 2}, {"1", 3}};
    std::vector<std::string> keys;
    for (const auto& [k, v] : BackendContent::getSortedHeartPairs(hearts)) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "10", "2"}));

    const json cities = {
        {"a", {{"S", 30}, {"C", 1}}}, {"b", {{"S", 4}, {"C", 2}}}, {"c", {{"S", 10}, {"C", 3}}}};
    std::vector<double> s;
    for (const auto& [k, v] : BackendContent::getSortedCityPairs(cities)) s.push_back(k);
    EXPECT_EQ(s, (std::vector<double>{4, 10, 30}));

    const json times = {{"dress", {{"T", 12}}}, {"bag", {{"T", 1}}}, {"top", {{"T", 8}}}};
    std::vector<std::string> types;
    for (const auto& [t, type] : BackendContent::getSortedTimePairs(times)) types.push_back(type);
    EXPECT_EQ(types, (std::vector<std::string>{"bag", "top", "dress"}));

    EXPECT_TRUE(BackendContent::getSortedHeartPairs(json()).empty());
    EXPECT_TRUE(BackendContent::getSortedCityPairs(json::array()).empty());
    EXPECT_TRUE(BackendContent::getSortedTimePairs(json(3)).empty());
}
