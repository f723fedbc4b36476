// The collect-rewards panel's rules: the slots, the finish test at the edge of a second, the scan, one
// collect with the panel's policy, and collect-all.
#include <gtest/gtest.h>

#include "CareerTestSupport.h"

using namespace career;
using namespace careertest;
using G = GameObj;

namespace {

// Builds the name from its own arguments, so an expected cust2_8 shows that the collector asked
// for city 2 and table index 8. That is PARIS2 with ord2: seven ord1 places come first, then
// PARIS2 is the second of the ord2 places, counted from 0.
std::pair<std::string, std::string> names(int city, int index) {
    return {"cust" + std::to_string(city) + "_" + std::to_string(index), "prof"};
}

}  // namespace

TEST(RewardCollector, SlotsRunByCityThenOrder) {
    struct Case {
        int slot;
        const char* custID;
        const char* orderID;
        int tableIndex;
    };
    // Each city takes 14 slots, its seven customers with ord1 and then the same seven with ord2.
    // The table index is (slot - 1) % 14 and starts again in each city: slot 15 gives 0, and slot
    // 168, the last place of the twelfth city, gives 167 % 14 = 13.
    for (const Case& c : {Case{1, "LA1", "ord1", 0},
                          {7, "LA7", "ord1", 6},
                          {8, "LA1", "ord2", 7},
                          {14, "LA7", "ord2", 13},
                          {15, "PARIS1", "ord1", 0},
                          {168, "NEWYORK7", "ord2", 13}}) {
        const OrderSlot s = OrderSlot::of(c.slot);
        EXPECT_EQ(s.custID, c.custID) << c.slot;
        EXPECT_EQ(s.orderID, c.orderID) << c.slot;
        EXPECT_EQ(s.tableIndex, c.tableIndex) << c.slot;
    }
}

TEST(RewardCollector, FinishTestAtTheEdgeOfASecond) {
    struct Case {
        int64_t left;
        bool ready;
    };
    // The time left is cut to whole seconds and an order is ready from one second down: 1999 ms
    // counts as 1 and is ready, 2000 ms counts as 2 and is not. A ready time a whole day in the
    // past is ready too.
    for (const Case& c : {Case{1999, true}, {2000, false}, {-86400000, true}, {3600 * 1000, false}}) {
        CareerEnv env;
        env.setRow("LA1", "ord1", 1, "production", 0, 0, std::to_string(kNow + c.left));
        RewardCollector collector(env.sql(), env.clock(), names);
        EXPECT_EQ(collector.updateState("LA1", "ord1", 1, kNow), c.ready) << c.left;
        // The new state must be in the row as well as in the return value, and a row that is not
        // due must keep its production status.
        EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), c.ready ? "ready" : "production") << c.left;
    }
}

TEST(RewardCollector, ScanListsOrdersWhoseGarmentsAreAllProduced) {
    CareerEnv env;
    // Clears the flag and keeps the same value for the comparison after the empty scan, which must
    // not turn the button on.
    const bool shown = G::showRewardButton = false;
    RewardCollector collector(env.sql(), env.clock(), names);
    EXPECT_TRUE(collector.scan().empty());
    EXPECT_EQ(RewardCollector::NoOfCust, 0);
    EXPECT_EQ(G::showRewardButton, shown);

    env.readyOrder("PARIS2", "ord2", 101, 2);                                        // listed
    // One ready garment is not enough: the order's second garment has not been produced, so LA3
    // must stay off the list.
    env.setRow("LA3", "ord1", 1, "ready", 50, 3);                                    // item2 at start
    // 1500 ms is one whole second, so the scan itself moves this row to ready before it judges the
    // order. The status check further down proves that the change was written.
    env.setRow("LA5", "ord1", 1, "production", 40, 1, std::to_string(kNow + 1500));  // due in the scan
    env.setRow("LA5", "ord1", 2, "ready");
    // An order without rows has no unfinished garment either, so a test for unfinished rows alone
    // would list it.
    env.sql().deleteTable("DELETE FROM orders WHERE custID = ? AND orderID = ?", {"LA4", "ord1"});  // no rows

    const auto list = collector.scan();
    // The list follows slot order, not the order of the setup: LA5 is slot 5 and PARIS2 with ord2
    // is slot 23, although PARIS2 was prepared first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].custID, "LA5");
    EXPECT_EQ(list[0].payout, 40);
    EXPECT_EQ(list[0].customer, 5);
    EXPECT_EQ(list[0].cityID, "LA");
    EXPECT_EQ(list[0].custName, "cust1_4");
    EXPECT_EQ(list[1].custID, "PARIS2");
    EXPECT_EQ(list[1].orderID, "ord2");
    EXPECT_EQ(list[1].payout, 151);  // 101 x 1.5, the fraction dropped
    EXPECT_EQ(list[1].custName, "cust2_8");
    EXPECT_EQ(env.rowValue("status", "LA5", "ord1", 1), "ready");
    EXPECT_EQ(RewardCollector::NoOfCust, 2);
    EXPECT_TRUE(G::showRewardButton);
}

TEST(RewardCollector, CollectPaysTheOrderOfTheRowWithThePanelsPolicy) {
    CareerEnv env;
    G::cityName = "SYDNEY";  // the city being played keys the heart counters
    G::custAttendedArr = {"LA2"};
    // One short of the city's seven customers, so this collect completes the city and the checks
    // on the completion unlock and on switchCityArr have something to show.
    G::CityCustAttended[1] = 6;
    G::switchCityArr[1] = true;
    const int attended = G::custAttended;
    const int coins = G::totalCoins;
    DocumentGlobals::CurrentScreen = "ingameScreen";
    G::inGameCoins = 10;
    env.readyOrder("LA2", "ord1", 100, 5);
    RewardCollector collector(env.sql(), env.clock(), names);
    const auto list = collector.scan();
    ASSERT_EQ(list.size(), 1u);

    const CollectOutcome out = collector.collect(list[0]);
    ASSERT_TRUE(out.result);
    // Five hearts pay three times the price, 100 x 3. The same amount goes to totalCoins and, with
    // the studio as current screen, to inGameCoins: 10 + 300 = 310.
    EXPECT_EQ(out.result->payout, 300);
    EXPECT_EQ(G::totalCoins, coins + 300);
    EXPECT_EQ(G::inGameCoins, 310);
    EXPECT_EQ(out.refresh, CollectRefresh::studioCounters);
    // A five-heart order raises both the four-heart and the five-heart counter, under the city
    // being played and not the order's city.
    EXPECT_EQ(G::Star_4_CountSydney, 1);
    EXPECT_EQ(G::Star_5_CountSydney, 1);
    EXPECT_EQ(G::CityCustAttended[1], 7);  // the order's own city
    EXPECT_EQ(G::CityCustAttended[7], 0);
    EXPECT_EQ(G::custAttended, attended + 1);
    EXPECT_EQ(G::LastLevelPlayed, 2);
    EXPECT_TRUE(G::switchCityArr[1]);  // no city-done message from the panel
    EXPECT_FALSE(out.result->designerPopupLabel);
    EXPECT_FALSE(RewardProgress::levelCountIncreased);
    EXPECT_EQ(env.rowValue("isDelivered", "LA2", "ord1", 1), "true");
    EXPECT_EQ(env.rowValue("status", "LA2", "ord1", 1), "start");
    EXPECT_EQ(env.dbValue("SELECT deliverCount FROM customers WHERE custID = ?", {"LA2"}), "0");
    const auto& unlocks = env.careerServices.unlocks;
    EXPECT_NE(std::find(unlocks.begin(), unlocks.end(), std::pair<std::string, int>{"MDV_COMPLETE_LA", 10}),
              unlocks.end());
    // The order did earn five hearts, but a collect from the panel must not report this unlock.
    EXPECT_EQ(std::find(unlocks.begin(), unlocks.end(),
                        std::pair<std::string, int>{"MDV_GET_5HEART_FIRST_TIME", 2}),
              unlocks.end());
    // The analytics name the order's city and the row's customer; the form set comes first.
    ASSERT_FALSE(env.services.events.empty());
    EXPECT_EQ(env.services.events[0].category, "LA - cust1_1 - prof - Collect Reward - Form");

    // The same row tapped again pays nothing.
    EXPECT_FALSE(collector.collect(list[0]).result);
    EXPECT_EQ(G::totalCoins, coins + 300);
}

TEST(RewardCollector, CollectAllOfThreeOrders) {
    CareerEnv env;
    G::cityName = "LA";
    const int coins = G::totalCoins;
    env.readyOrder("LA1", "ord1", 10, 1);
    env.readyOrder("MILAN3", "ord1", 20, 1);
    env.readyOrder("NEWYORK7", "ord2", 30, 1);
    RewardCollector collector(env.sql(), env.clock(), names);
    const auto list = collector.scan();
    ASSERT_EQ(list.size(), 3u);
    // The three orders lie in different cities, so each must raise its own city counter: 1, 3 and
    // 12. With one heart the price is paid unchanged, 10 + 20 + 30 = 60.
    const auto outcomes = collector.collectAll(list);
    ASSERT_EQ(outcomes.size(), 3u);
    for (const auto& o : outcomes) EXPECT_TRUE(o.result);
    EXPECT_EQ(G::totalCoins, coins + 60);
    EXPECT_EQ(G::storedHeart, 3);
    EXPECT_EQ(G::CityCustAttended[1], 1);
    EXPECT_EQ(G::CityCustAttended[3], 1);
    EXPECT_EQ(G::CityCustAttended[12], 1);
    // Read before the next scan on purpose: the count must already have been brought up to date by
    // collectAll itself.
    EXPECT_EQ(RewardCollector::NoOfCust, 0);  // the last panel finds nothing
    EXPECT_TRUE(collector.scan().empty());
}
