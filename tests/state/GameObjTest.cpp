/*
 * Checks the game state kept in GameObj's static members: the values restoreDefaults sets, how it
 * undoes changes made by play, and the addresses and ids that applySettings derives from the
 * loaded Settings. Those statics and the current Settings outlive a test, so the fixture restores
 * them around each one. New settings reach GameObj when applySettings is called after they are
 * loaded. The Int32 test needs no fixture and covers the wrapping number type that the state uses,
 * for example in CityCustAttended.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Settings.h"
#include "state/GameObj.h"

namespace {

class GameObjTest : public ::testing::Test {
  protected:
    // Defaults are set before the test as well as after it, so the result does not depend on what
    // ran earlier in the same process.
    void SetUp() override { GameObj::restoreDefaults(); }
    void TearDown() override {
        // The Settings object is shared too, so an empty one replaces the test addresses before
        // the defaults come back.
        platform::Settings::current().loadJson(nlohmann::json::object());
        GameObj::restoreDefaults();
    }
};

// The heart ladder from the cities' totals: each city's levels share its hearts, the last level
// taking the remainder (4 levels for LA, 5 for PARIS to LONDON, 6 for the later cities).
std::vector<int> ladderFor(const std::vector<int>& totals) {
    // The leading 0 puts level n at index n.
    std::vector<int> ladder{0};
    for (std::size_t p = 0; p < totals.size(); ++p) {
        const int n = p == 0 ? 4 : p <= 3 ? 5 : 6;
        // The totals are cumulative, so a city's own hearts are the difference to the city before.
        // LA shares 7 over 4 levels: 7 / 4 = 1 with 3 left over, giving 1, 2, 3, 7. PARIS shares
        // 14 - 7 = 7 over 5 levels: 8, 9, 10, 11, 14.
        const int d = totals[p] - (p ? totals[p - 1] : 0);
        for (int l = 1; l < n; ++l) ladder.push_back(ladder.back() + d / n);
        ladder.push_back(ladder.back() + d / n + d % n);
    }
    return ladder;
}

}  // namespace

TEST_F(GameObjTest, FirstRunDefaults) {
    EXPECT_EQ(GameObj::totalCoins, 3000);
    EXPECT_EQ(GameObj::totalGems, 50);
    EXPECT_EQ(GameObj::coinMultiplier, (std::vector<double>{0, 1, 1.5, 2, 2.5, 3}));
    EXPECT_EQ(GameObj::challengeHeartNeed, 8);
    EXPECT_EQ(GameObj::currentLevel, 1);
    EXPECT_EQ(GameObj::LastLevelPlayed, 1);

    std::vector<int> ladder(GameObj::levelHeartArr.begin(), GameObj::levelHeartArr.end());
    EXPECT_EQ(ladder, ladderFor({7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84}));
    // 4 levels for LA, 3 * 5 for the next three cities and 8 * 6 for the rest make 67, plus entry
    // 0. The ASSERT also guards the indexing below.
    ASSERT_EQ(ladder.size(), 68u);
    // The last level of each city, written out so that this check does not rest on ladderFor: city
    // p must end at 7 * p hearts.
    const int ends[] = {4, 9, 14, 19, 25, 31, 37, 43, 49, 55, 61, 67};
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(ladder[std::size_t(ends[p - 1])], 7 * p);
    EXPECT_EQ(GameObj::dynamicHeartArray, (std::vector<std::vector<double>>{{0, 0}}));

    std::vector<bool> open(14, false);
    open[1] = true;
    EXPECT_EQ(GameObj::levelCompletedArr, open);
    EXPECT_EQ(GameObj::switchCityArr, std::vector<bool>(14, false));
    EXPECT_EQ(GameObj::CityCustAttended, std::vector<Int32>(13, 0));
    EXPECT_EQ(GameObj::cityViewedArr, std::vector<bool>(13, false));
    EXPECT_EQ(GameObj::bonusArray.size(), 6u);
    EXPECT_TRUE(GameObj::bonusArray[0].empty());
    EXPECT_EQ(GameObj::bonusArray[5], (std::vector<double>{0, 0}));

    // Hints wait for the seven LA customers and PARIS customers 1 to 3 only.
    ASSERT_EQ(GameObj::CustHintShown.size(), 13u);
    EXPECT_TRUE(GameObj::CustHintShown[0].empty());
    EXPECT_EQ(GameObj::CustHintShown[1], std::vector<bool>(8, false));
    // Customers sit at their own number, and entry 0 belongs to none and stays false. A true entry
    // counts as already shown, so in PARIS customers 4 to 7 start with nothing waiting.
    EXPECT_EQ(GameObj::CustHintShown[2],
              (std::vector<bool>{false, false, false, false, true, true, true, true}));
    for (int c = 3; c <= 12; ++c) {
        EXPECT_EQ(GameObj::CustHintShown[std::size_t(c)],
                  (std::vector<bool>{false, true, true, true, true, true, true, true}));
    }

    // Turns a list into one string, so that items, times and order are compared together. The cast
    // drops any fraction of a time.
    auto times = [](const std::vector<ItemTime>& list) {
        std::string s;
        for (const auto& t : list) s += t.item + " " + std::to_string(int(t.time)) + ",";
        return s;
    };
    ASSERT_EQ(GameObj::itemTimeArray.size(), 13u);
    const std::string la = "scarf 2,short 4,pant 6,beachwear 6,skirt 8,top 8,jacket 10,dress 12,sarong 1,";
    EXPECT_EQ(times(GameObj::itemTimeArray[0]), la);
    // List 0 has no shoes or bag; lists 1 to 12 end with both.
    for (std::size_t i = 1; i <= 12; ++i) EXPECT_EQ(times(GameObj::itemTimeArray[i]), la + "shoes 1,bag 1,");
    ASSERT_EQ(GameObj::challengeItemTimeArray.size(), 1u);
    EXPECT_EQ(times(GameObj::challengeItemTimeArray[0]), la + "shoes 1,bag 1,");

    ASSERT_EQ(GameObj::predeFinedCustId.size(), 35u);
    EXPECT_EQ(GameObj::predeFinedCustId.front(), "LA5");
    EXPECT_EQ(GameObj::predeFinedCustId[14], "BARCELONA1");
    EXPECT_EQ(GameObj::predeFinedCustId.back(), "NEWYORK6");
    ASSERT_EQ(GameObj::bagPos.size(), 19u);
    // These two size checks stop the test before index 40 is read from a shorter list.
    ASSERT_EQ(GameObj::shoesPos.size(), 41u);
    EXPECT_EQ(GameObj::bagPos[1].x, 5.6);
    EXPECT_EQ(GameObj::bagPos[7].y, 257.5);
    EXPECT_EQ(GameObj::shoesPos[1].y, 638.6);
    EXPECT_EQ(GameObj::shoesPos[40].x, 137.1);
    EXPECT_EQ(GameObj::_PatternArray.size(), 1u);
    EXPECT_EQ(GameObj::_PatternArray[0], nullptr);

    EXPECT_EQ(GameObj::allItem, (std::vector<std::string>{"dress", "top", "pant", "skirt", "short", "scarf",
                                                          "jacket", "beachwear", "sarong", "shoes", "bag"}));
    EXPECT_EQ(GameObj::GameMode, "Normal");
    EXPECT_EQ(GameObj::cityName, "LA");
    EXPECT_EQ(GameObj::pageNum, 1);
    EXPECT_EQ(GameObj::spclThemeName, "New York Festive Fever");
    EXPECT_EQ(GameObj::ApplovinGems, 2);
    EXPECT_EQ(GameObj::ApplovinFrequency, 3);
    // Checks only which alternative the variant holds, not what is in the list.
    EXPECT_TRUE(std::holds_alternative<std::vector<VoteImageEntry>>(GameObj::voteCustURL));
}

TEST_F(GameObjTest, RestoreDefaultsUndoesPlayAndTheCityListIsShared) {
    // This copies the pointer, not the list, so the entry pushed through custSequenceArr must show
    // up in custSequenceArr3.
    GameObj::custSequenceArr = GameObj::custSequenceArr3;
    GameObj::custSequenceArr->push_back({4, true});
    EXPECT_EQ(GameObj::custSequenceArr3->size(), 1u);
    EXPECT_EQ(GameObj::custSequenceArr3->front().number, 4);

    GameObj::totalCoins -= 2999;
    // The subscripts create the contest and its outfit, which gives the restore something to
    // remove.
    GameObj::runningContest["c1"].outfits["dress"].status = "ready";
    GameObj::levelCompletedArr[2] = true;
    GameObj::lastTime = 1766000000000;
    GameObj::restoreDefaults();
    EXPECT_EQ(GameObj::totalCoins, 3000);
    EXPECT_TRUE(GameObj::runningContest.empty());
    EXPECT_FALSE(GameObj::levelCompletedArr[2]);
    EXPECT_EQ(GameObj::lastTime, 0);
    EXPECT_TRUE(GameObj::custSequenceArr3->empty());
    // Emptying the list is not enough: if both pointers still named one list, the next push
    // through custSequenceArr would land in custSequenceArr3 again.
    EXPECT_NE(GameObj::custSequenceArr, GameObj::custSequenceArr3);
}

TEST_F(GameObjTest, ServerAddressesAndIdsComeFromTheSettings) {
    platform::Settings::current().loadJson(nlohmann::json::parse(R"({
        "servers": {"contest": "https://contest.test/", "content": "https://content.test"},
        "links": {"exitAd": "https://store.test/app"},
        "adverts": {"phone": {"banner": "pb", "interstitial": "pi", "exit": "pe"},
                    "tablet": {"banner": "tb", "interstitial": "ti", "exit": "te"}},
        "analytics": {"visitKey": "AK", "webPropertyId": "TR"},
        "extensions": {"developerKey": "KEY"},
        "gameServices": {"clientId": "CID"}})"));
    GameObj::applySettings();
    // The slash at the end of the configured address is dropped, so a path can be added without
    // doubling it.
    EXPECT_EQ(GameObj::BASE_URL, "https://contest.test");
    // No feedback server is set, so the feedback address is built on the content server.
    EXPECT_EQ(GameObj::FEEDBACK_URL, "https://content.test/feedback/submit");
    EXPECT_EQ(GameObj::_AndroidfreqURL, "https://content.test/games/init?game_id=mdv_portrait_android");
    EXPECT_EQ(GameObj::spclThemeBgUrl, "https://content.test/mdv/bg/theme_header/NewYorkTheme_Patch.jpg");
    EXPECT_EQ(GameObj::ExitAdURL, "https://store.test/app");
    // Three different short values joined in a fixed order: two ids swapped, or a tablet id in
    // place of a phone one, would change the string.
    EXPECT_EQ(GameObj::_phoneBannerId + GameObj::_phoneInterstitialId + GameObj::_exitAdPhone, "pbpipe");
    EXPECT_EQ(GameObj::_tabBannerId + GameObj::_tabInterstitialId + GameObj::_exitAdTab, "tbtite");
    EXPECT_EQ(GameObj::_AndroidAnalyticsKey + GameObj::GATrackingID, "AKTR");
    EXPECT_EQ(GameObj::APPKEY + GameObj::googlePlayClientID, "KEYCID");

    // A feedback server of its own takes the feedback endpoint; a server left empty is off.
    platform::Settings::current().loadJson(nlohmann::json::parse(
        R"({"servers": {"content": "https://content.test", "feedback": "https://fb.test"}})"));
    GameObj::applySettings();
    EXPECT_EQ(GameObj::FEEDBACK_URL, "https://fb.test/feedback/submit");
    EXPECT_EQ(GameObj::_AndroidfreqURL, "https://content.test/games/init?game_id=mdv_portrait_android");
    platform::Settings::current().loadJson(
        nlohmann::json::parse(R"({"servers": {"contest": "", "content": ""}})"));
    // Applying again has to clear the addresses derived before. With an empty server the result is
    // an empty string, not a path with no host in front.
    GameObj::applySettings();
    EXPECT_EQ(GameObj::BASE_URL, "");
    EXPECT_EQ(GameObj::FEEDBACK_URL, "");
    EXPECT_EQ(GameObj::_AndroidfreqURL, "");
    EXPECT_EQ(GameObj::spclThemeBgUrl, "");
}

TEST(Int32, StoresAndArithmeticWrapAtThirtyTwoBits) {
    const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        Int32 value;
        int32_t expected;
    };
    // The sums below go through Int32's own operators; max + 1 on a plain int would be undefined
    // behaviour.
    Int32 big = max;
    // Results keep their low 32 bits: 3000 * 1000000 = 3000000000 becomes 3000000000 - 4294967296
    // = -1294967296. Reals lose their fraction first and then wrap, so 4294967301.5 gives 5, while
    // NaN and infinity give 0. Dividing by zero gives 0 instead of stopping the program. Int32(5)
    // * 2.5 is worked out as the real 12.5 and cut to 12 only when stored.
    const std::vector<Case> cases = {
        {"max + 1", big + 1, min},
        {"min - 1", Int32(min) - 1, max},
        {"product", Int32(3000) * 1000000, int32_t(3000LL * 1000000 - 4294967296LL)},
        {"negated min", -Int32(min), min},
        {"min / -1", Int32(min) / -1, min},
        {"division by zero", Int32(7) / 0, 0},
        {"remainder by zero", Int32(7) % 0, 0},
        {"64-bit time", Int32(int64_t{1766000000000}),
         int32_t(1766000000000LL % 4294967296LL - 4294967296LL)},
        {"fraction toward zero", Int32(2.9), 2},
        {"negative fraction toward zero", Int32(-2.9), -2},
        {"real beyond the range", Int32(4294967296.0 + 5.5), 5},
        {"not a number", Int32(std::numeric_limits<double>::quiet_NaN()), 0},
        {"infinity", Int32(std::numeric_limits<double>::infinity()), 0},
        {"real product stored", Int32(Int32(5) * 2.5), 12},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.value(), c.expected) << c.name;

    Int32 coins = max;
    coins += 1;
    EXPECT_EQ(coins, min);
    coins++;
    EXPECT_EQ(coins, min + 1);
    coins -= 2.5;  // real arithmetic, then stored: -2147483649 wraps
    EXPECT_EQ(coins, max);
    // Int32 with an int divides as whole numbers, 7 / 2 = 3; with a double on one side the
    // division stays real and keeps the half.
    EXPECT_EQ(Int32(7) / 2, 3);
    EXPECT_EQ(7.0 / Int32(2), 3.5);
}
