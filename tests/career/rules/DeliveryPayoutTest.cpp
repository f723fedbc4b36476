// Delivery payout and progression: the payout table, the level bar, one level per delivery, the gems
// of each level, the city test, the NEWYORK rules of both policies, and a settlement that cannot be
// saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "CareerTestSupport.h"
#include "career/rules/CustomerListRules.h"
#include "state/GameAction.h"

using namespace career;
using namespace careertest;
using G = GameObj;
using D = DocumentGlobals;

namespace {

std::optional<DeliveryResult> deliverReady(CareerEnv& env, const std::string& cust, int score, int hearts,
                                           const PayoutPolicy& policy = PayoutPolicy::rewardScreen()) {
    env.readyOrder(cust, "ord1", score, hearts);
    DeliveryPayout payout(env.sql());
    return payout.settle(DeliveryRequest::inHand({cust, "ord1"}), policy);
}

// Every city open and the last city's goal met, so that a level gained changes nothing else.
void allCitiesOpen() {
    G::levelCompletedArr.assign(14, true);
    G::levelCompletedArr[0] = false;
}

}  // namespace

TEST(DeliveryPayout, PayoutByTheHighestHearts) {
    const std::vector<double>& m = G::coinMultiplier;
    struct Case {
        int64_t score;
        int hearts;
        int64_t paid;
    };
    for (const Case& c : {Case{333, 1, 333},
                          {333, 2, 499},
                          {333, 3, 666},
                          {333, 4, 832},
                          {333, 5, 999},
                          {333, 0, 0},
                          {101, 2, 151},
                          {0, 5, 0}}) {
        EXPECT_EQ(payoutFor(c.score, c.hearts, m), c.paid) << c.score << " at " << c.hearts;
    }
    EXPECT_EQ(payoutFor(333, 5, {0, 1, 1.5}), 0);  // a multiplier missing from a short table
    EXPECT_EQ(payoutFor(333, -1, m), 0);
}

TEST(DeliveryPayout, LevelBarNeverDividesByZero) {
    const std::vector<Int32> ladder = {0, 2, 2, 2, 7};  // fewer hearts than levels: level 2 and 3 need none
    struct Case {
        int64_t stored;
        int level;
        int frame;
    };
    for (const Case& c : {Case{1, 1, 50},
                          {0, 1, 0},
                          {2, 2, 100},
                          {1, 2, 0},
                          {2, 3, 100},
                          {4, 4, 40},
                          {9, 4, 100},
                          {3, 9, 100}}) {
        EXPECT_EQ(progressFrame(c.stored, c.level, ladder), c.frame) << c.stored << " at level " << c.level;
    }
}

TEST(DeliveryPayout, RewardScreenPaysResetsAndGainsOneLevel) {
    CareerEnv env;
    G::cityName = "LA";
    G::custName = "Ann";
    G::profession = "Chef";
    G::totalCoins = 1000;
    const int gems = G::totalGems;
    // LA's ladder 0, 1, 2, 3, 7: five hearts pass two thresholds from level 1.
    auto res = deliverReady(env, "LA1", 333, 5);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->payout, 999);
    EXPECT_EQ(G::totalCoins, 1999);
    EXPECT_EQ(G::storedHeart, 5);
    EXPECT_EQ(G::currentLevel, 2);
    EXPECT_TRUE(res->levelGained);
    EXPECT_TRUE(RewardProgress::levelCountIncreased);
    EXPECT_EQ(G::totalGems, gems + 3);
    EXPECT_EQ(G::Star_5_Thrice, 1);
    EXPECT_EQ(G::CityCustAttended[1], 1);
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "start");
    EXPECT_EQ(env.rowValue("score", "LA1", "ord1", 1), "0");
    EXPECT_EQ(env.rowValue("hearts", "LA1", "ord1", 1), "0");
    EXPECT_EQ(env.coinFile().at("totalCoins"), platform::StoreValue(1999));
    EXPECT_EQ(env.mainFile().at("storedHeart"), platform::StoreValue(5));
    // The order is settled: a second settlement pays nothing and counts nothing.
    DeliveryPayout payout(env.sql());
    EXPECT_FALSE(payout.settle(DeliveryRequest::inHand({"LA1", "ord1"}), PayoutPolicy::rewardScreen()));
    EXPECT_EQ(G::totalCoins, 1999);
    EXPECT_EQ(G::CityCustAttended[1], 1);

    // The next delivery, with no hearts, gains the next level on the earlier experience.
    res = deliverReady(env, "LA2", 50, 0);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->payout, 0);
    EXPECT_EQ(G::currentLevel, 3);
    const std::vector<std::pair<std::string, int>> zeroHeart = {{"MDV_GET_0HEART", 6}};
    EXPECT_EQ(env.careerServices.unlocks.back(), zeroHeart.back());
}

TEST(DeliveryPayout, AnOrderWithNoRowsOrAGarmentNotReadyIsNeverPaid) {
    CareerEnv env;
    const int coins = G::totalCoins;
    env.sql().deleteTable("DELETE FROM orders WHERE custID = ? AND orderID = ?", {"LA4", "ord1"});
    DeliveryPayout payout(env.sql());
    EXPECT_FALSE(payout.settle(DeliveryRequest::inHand({"LA4", "ord1"}), PayoutPolicy::collectPanel()));
    env.setRow("LA1", "ord1", 1, "ready", 500, 5);
    EXPECT_FALSE(payout.settle(DeliveryRequest::inHand({"LA1", "ord1"}), PayoutPolicy::rewardScreen()));
    EXPECT_EQ(G::totalCoins, coins);
    EXPECT_EQ(G::storedHeart, 0);
    EXPECT_EQ(env.rowValue("score", "LA1", "ord1", 1), "500");
}

TEST(DeliveryPayout, LevelsTwoToSixtySixPayGemsAndSixtySevenNone) {
    CareerEnv env;
    allCitiesOpen();
    G::cityName = "LONDON";
    for (int lv = 1; lv <= 67; ++lv) {
        SCOPED_TRACE(lv);
        G::currentLevel = lv;
        G::storedHeart = G::levelHeartArr[std::size_t(lv)];
        const int gems = G::totalGems;
        ASSERT_TRUE(deliverReady(env, "LA1", 10, 0));
        const int reached = std::min(lv + 1, 67);
        EXPECT_EQ(G::currentLevel, reached);
        EXPECT_EQ(G::totalGems - gems, lv + 1 <= 66 ? 3 : 0);
    }
}

TEST(DeliveryPayout, TheNextCityNeedsTheCoinsAtALevelGained) {
    CareerEnv env;
    G::cityName = "LA";
    env.sql().updateTable("UPDATE city SET hearts = ?, money = ? WHERE ID = ?", {7, 5000, "LA"});
    G::totalCoins = 1000;
    // Past LA's last level with PARIS still closed: ladder entries 5 and 6 are 8 and 9 hearts.
    G::currentLevel = 5;
    G::storedHeart = 7;
    ASSERT_TRUE(deliverReady(env, "LA1", 10, 1));
    EXPECT_EQ(G::currentLevel, 6);
    EXPECT_FALSE(G::levelCompletedArr[2]);  // hearts met, coins short: closed

    // Coins earned alone open nothing: only a delivery that gains a level tests.
    G::totalCoins = 6000;
    ASSERT_TRUE(deliverReady(env, "LA2", 10, 0));
    EXPECT_EQ(G::currentLevel, 6);
    EXPECT_FALSE(G::levelCompletedArr[2]);

    const int coins = G::totalCoins;
    auto res = deliverReady(env, "LA3", 10, 1);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->cityOpened, 2);
    EXPECT_TRUE(G::levelCompletedArr[2]);
    EXPECT_EQ(G::currentLevel, 5);         // PARIS's first level, below the level reached
    EXPECT_EQ(G::totalCoins, coins + 10);  // the coins are required, not taken
    EXPECT_TRUE(G::switchCityArr[1]);
    EXPECT_TRUE(G::showDesignerScreen);
    EXPECT_NE(std::find(env.services.events.begin(), env.services.events.end(),
                        RecordingStateServices::Event{"Unlock PARIS", "Tap", "", 1}),
              env.services.events.end());
    EXPECT_EQ(
        env.dbValue("SELECT COUNT(*) FROM canvas WHERE unlockCity = ? AND state <> ?", {"PARIS", "unlock"}),
        "0");
}

TEST(DeliveryPayout, SevenHeartsACityOpenTheCitiesAheadOfThePlayer) {
    // LA's seven orders with the hearts that a player's designs give them (the first four customers
    // never fewer than 4): each delivery that gains a level tests the newest open city's total (7, 14,
    // 21 ...), so PARIS, MILAN and LONDON open while LA is played.
    CareerEnv env;
    G::cityName = "LA";
    struct Case {
        const char* cust;
        int hearts;
        int stored, level, openCities;
    };
    std::optional<std::string> cityDone;
    for (const Case& c : {Case{"LA1", 5, 5, 2, 1},
                          {"LA2", 4, 9, 5, 2},  // PARIS opens at its first level
                          {"LA3", 4, 13, 6, 2},
                          {"LA4", 4, 17, 10, 3},  // MILAN
                          {"LA5", 3, 20, 11, 3},
                          {"LA6", 3, 23, 15, 4},  // LONDON
                          {"LA7", 2, 25, 16, 4}}) {
        SCOPED_TRACE(c.cust);
        auto res = deliverReady(env, c.cust, 100, c.hearts);
        ASSERT_TRUE(res);
        EXPECT_EQ(G::storedHeart, c.stored);
        EXPECT_EQ(G::currentLevel, c.level);
        EXPECT_EQ(std::count(G::levelCompletedArr.begin() + 1, G::levelCompletedArr.end() - 1, true),
                  c.openCities);
        cityDone = res->designerPopupLabel;
    }
    EXPECT_EQ(cityDone, "LA2");
    // The seventh delivery shows LA's city-done message, but the list opens no welcome: the newest
    // open city is LONDON, and MILAN has none of its seven served.
    EXPECT_EQ(G::CityCustAttended[1], 7);
    G::cityName = "PARIS";
    G::currentCity = 2;
    EXPECT_FALSE(checkForDesignerScreen());
    EXPECT_EQ(G::currentCityLabel, "LONDON1");
}

TEST(DeliveryPayout, CityDoneMessageOnceTheNextCityIsOpenAndSevenAreServed) {
    CareerEnv env;
    G::cityName = "LA";
    G::switchCityArr[1] = true;
    G::CityCustAttended[1] = 6;
    RewardProgress::levelCountIncreased = true;
    auto res = deliverReady(env, "LA7", 10, 0);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->designerPopupLabel, "LA2");
    EXPECT_FALSE(G::switchCityArr[1]);
    EXPECT_EQ(G::LastLevelPlayed, 2);
    EXPECT_EQ(G::progressBarFrameNum, 1);
    EXPECT_FALSE(RewardProgress::levelCountIncreased);
    EXPECT_EQ(env.careerServices.unlocks.back(), (std::pair<std::string, int>{"MDV_COMPLETE_LA", 10}));
    // Once only.
    res = deliverReady(env, "LA6", 10, 0);
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->designerPopupLabel);
}

TEST(DeliveryPayout, NewYorkRulesOfBothRoads) {
    struct Case {
        const char* name;
        PayoutPolicy policy;
        bool gameCompleted;
        int lastLevelPlayed;
        bool contestsDialog;
    };
    const Case cases[] = {
        {"reward screen", PayoutPolicy::rewardScreen(), true, 1, false},
        {"collect panel", PayoutPolicy::collectPanel(), false, 13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareerEnv env;
        allCitiesOpen();
        G::cityName = "NEWYORK";
        G::currentLevel = 67;
        G::CityCustAttended[12] = 6;
        G::storedHeart = G::challengeHeartNeed;
        G::Star_4_CountNewYork = 13;

        auto res = deliverReady(env, "NEWYORK1", 100, 5, c.policy);
        ASSERT_TRUE(res);
        EXPECT_EQ(G::Star_4_CountNewYork, 14);
        EXPECT_EQ(G::Star_5_CountNewYork, 1);
        EXPECT_EQ(G::CityCustAttended[12], 7);
        EXPECT_EQ(D::isGameCompleted, c.gameCompleted);
        EXPECT_EQ(G::LastLevelPlayed, c.lastLevelPlayed);
        EXPECT_EQ(res->challengeUnlockedPopup, c.contestsDialog);
        EXPECT_FALSE(res->designerPopupLabel);
        EXPECT_EQ(G::currentLevel, 67);

        // An eighth delivery: the count stays at 7, the four-heart counter at 14.
        ASSERT_TRUE(deliverReady(env, "NEWYORK2", 100, 4, c.policy));
        EXPECT_EQ(G::CityCustAttended[12], 7);
        EXPECT_EQ(G::Star_4_CountNewYork, 14);
    }
}

// A settlement whose commit is refused (a full disk, a lock held too long) changes nothing: not the
// wallet, the hearts, the served count or the rows, in memory or at the next start; the player is
// told, and no analytics report it. Tried again, it pays once.
TEST(DeliveryPayout, ASettlementThatCannotBeSavedChangesNothing) {
    struct Notice : RefusedActionNotice {
        std::vector<std::string> refused;
        void actionRefused(const std::string& action) override { refused.push_back(action); }
    } notice;
    RefusedActionNotice::Scope installed{notice};
    CareerEnv env;
    G::cityName = "LA";
    G::totalCoins = 1000;
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
    env.readyOrder("LA1", "ord1", 200, 3);  // pays 400 and 3 hearts
    const std::size_t events = env.services.events.size();

    sqlite3_commit_hook(
        env.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    DeliveryPayout payout(env.sql());
    EXPECT_FALSE(payout.settle(DeliveryRequest::inHand({"LA1", "ord1"}), PayoutPolicy::rewardScreen()));
    sqlite3_commit_hook(env.sql().nativeHandle(), nullptr, nullptr);
    ASSERT_EQ(notice.refused.size(), 1u);
    EXPECT_EQ(env.services.events.size(), events);
    auto unchanged = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(G::totalCoins, 1000);
        EXPECT_EQ(G::storedHeart, 0);
        EXPECT_EQ(G::CityCustAttended[1], 0);
        EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "ready");
        EXPECT_EQ(env.rowValue("score", "LA1", "ord1", 1), "200");
    };
    unchanged("in memory");
    env.restartProcess();
    unchanged("after a restart");

    G::cityName = "LA";
    ASSERT_TRUE(DeliveryPayout(env.sql()).settle(DeliveryRequest::inHand({"LA1", "ord1"}),
                                                 PayoutPolicy::rewardScreen()));
    EXPECT_EQ(G::totalCoins, 1400);
    EXPECT_EQ(G::storedHeart, 3);
    env.restartProcess();
    EXPECT_EQ(G::totalCoins, 1400);
    EXPECT_EQ(G::storedHeart, 3);
    EXPECT_FALSE(DeliveryPayout(env.sql()).settle(DeliveryRequest::inHand({"LA1", "ord1"}),
                                                  PayoutPolicy::rewardScreen()));
}
