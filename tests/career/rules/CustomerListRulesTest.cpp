// The customer list's listing and cycle, its rows, the waiting notice, the tick, the designer trigger
// and the record of the first customers; the order board's row states and panel rules.
#include <gtest/gtest.h>

#include "CareerTestSupport.h"
#include "career/rules/CustomerListRules.h"
#include "career/rules/OrderBoardRules.h"

using namespace career;
using namespace careertest;
using G = GameObj;

namespace {

// Writes the flag straight into the table for all garment rows of the order, since the condition
// names no item. No payout, served count or status changes, so the listing is tested on
// isDelivered alone.
void deliverOrd1(CareerEnv& env, const std::string& cust) {
    env.sql().updateTable("UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
                          {"true", cust, "ord1"});
}

// Keeps the order of the list, so a comparison checks the sequence as well as which customers are
// in it.
std::vector<int> numbers(const CustSequenceList& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.number);
    return out;
}

}  // namespace

TEST(CustomerList, ListsTheWaitingCustomersFirstAndStartsANewCycleAtSeven) {
    CareerEnv env;
    // The result refers to the shared list in GameObj, and buildCustomerSequence reorders it in
    // place. The second build below therefore starts from the order the first one left.
    auto list = selectCustomerSequence(1);
    ASSERT_TRUE(list);
    EXPECT_EQ(G::custSequenceArr, list);

    deliverOrd1(env, "LA1");
    deliverOrd1(env, "LA3");
    CustomerSequence seq = buildCustomerSequence(env.sql(), "LA", *list);
    // With LA1 and LA3 delivered, custCount is the 7 - 2 = 5 still waiting and totCustCount the 2
    // served.
    EXPECT_EQ(seq.custCount, 5);
    EXPECT_EQ(seq.totCustCount, 2);
    EXPECT_FALSE(seq.newCycle);
    // Both groups keep their ascending order: 2, 4, 5, 6, 7 wait, then 1 and 3 follow.
    EXPECT_EQ(numbers(*list), (std::vector<int>{2, 4, 5, 6, 7, 1, 3}));
    // The flag is false after the build even for 1 and 3, so it cannot be used afterwards to tell
    // who was served; the position and the counts carry that.
    for (const auto& e : *list) EXPECT_FALSE(e.delivered);

    // With nobody left waiting the build starts over: the list returns to 1 to 7, custCount is 7
    // again, and the ord1 rows go back to undelivered in the database.
    for (int n = 1; n <= 7; ++n) deliverOrd1(env, "LA" + std::to_string(n));
    seq = buildCustomerSequence(env.sql(), "LA", *list);
    EXPECT_EQ(seq.custCount, 7);
    EXPECT_TRUE(seq.newCycle);
    EXPECT_EQ(numbers(*list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(
        env.dbValue("SELECT COUNT(*) FROM orders WHERE custID LIKE 'LA%' AND orderID = ? AND isDelivered = ?",
                    {"ord1", "true"}),
        "0");
    // The other order of each customer is not part of the cycle.
    EXPECT_EQ(
        env.dbValue("SELECT COUNT(*) FROM orders WHERE orderID = ? AND isDelivered = ?", {"ord2", "false"}),
        env.dbValue("SELECT COUNT(*) FROM orders WHERE orderID = ?", {"ord2"}));
}

TEST(CustomerList, RowsNoticeAndTick) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    // LA1: top and pant. LA2: top and pant, both ready.
    env.setRow("LA1", "ord1", 1, "production", 0, 0, std::to_string(kNow + 5000));
    env.setRow("LA1", "ord1", 2, "ready");
    env.setRow("LA2", "ord1", 1, "ready");
    env.setRow("LA2", "ord1", 2, "ready");

    std::vector<CustomerRow> rows = {customerRow(items, 1, {"LA1", "ord1"}),
                                     customerRow(items, 2, {"LA2", "ord1"})};
    ASSERT_EQ(rows[0].icons.size(), 2u);
    EXPECT_EQ(rows[0].icons[0].label, "topScreen");
    // Indicator 2 is a garment in production, 3 a ready one. Deliver needs every garment of the
    // order ready, so LA1 with one of each does not offer it.
    EXPECT_EQ(rows[0].icons[0].indicator, 2);
    EXPECT_EQ(rows[0].icons[1].indicator, 3);
    EXPECT_FALSE(rows[0].offersDeliver);
    EXPECT_TRUE(rows[1].offersDeliver);
    EXPECT_EQ(env.careerServices.cancelled.size(), 1u);  // the ready row's notification, at set-up
    EXPECT_TRUE(needsTimer(rows));
    // The notice is for a list where the player can do nothing but wait. A row offering Deliver
    // turns it off, and so does a garment that can still be started.
    EXPECT_FALSE(showsWaitingNotice(rows));  // a row offers Deliver
    EXPECT_TRUE(showsWaitingNotice({rows[0]}));
    env.setRow("LA3", "ord1", 1, "production", 0, 0, std::to_string(kNow + 5000));
    EXPECT_FALSE(
        showsWaitingNotice({rows[0], customerRow(items, 3, {"LA3", "ord1"})}));  // LA3's pant can start

    // A copy, so the tick updates this row and leaves rows[0] as it was set up.
    std::vector<CustomerRow> watched = {rows[0]};
    EXPECT_TRUE(tickCustomerList(items, watched).empty());
    // Of the 5000 ms set above, 1000 remain. A garment counts as ready at one whole second left,
    // not at zero, so this tick already changes the icon, the Deliver offer and the database row.
    env.now = kNow + 4000;  // s = 1
    EXPECT_EQ(tickCustomerList(items, watched), std::vector<int>{1});
    EXPECT_EQ(watched[0].icons[0].indicator, 3);
    EXPECT_TRUE(watched[0].offersDeliver);
    EXPECT_FALSE(showsWaitingNotice(watched));
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "ready");
}

// The trigger looks at the newest open city and at the customers served in the one before it. With
// cities 1 to 3 open, seven served in city 2 give MILAN1; six give no popup, yet the label is
// still set. With the flag off, neither appears.
TEST(CustomerList, DesignerWelcomeTrigger) {
    struct Case {
        bool flag;
        int openCities;
        int servedInPrevious;
        std::optional<std::string> popup;
        std::string label;
    };
    for (const Case& c : {Case{true, 3, 7, "MILAN1", "MILAN1"},
                          {true, 3, 6, std::nullopt, "MILAN1"},
                          {true, 2, 7, "PARIS1", "PARIS1"},
                          {true, 12, 7, "NEWYORK1", "NEWYORK1"},
                          {false, 3, 7, std::nullopt, ""}}) {
        // The state is static and the loop below only opens cities, so without this the twelve
        // opened by the fourth case would still be open in the fifth.
        GameObj::restoreDefaults();
        G::showDesignerScreen = c.flag;
        for (int i = 1; i <= c.openCities; ++i) G::levelCompletedArr[std::size_t(i)] = true;
        G::CityCustAttended[std::size_t(c.openCities) - 1] = c.servedInPrevious;
        EXPECT_EQ(checkForDesignerScreen(), c.popup) << c.openCities << " " << c.servedInPrevious;
        EXPECT_EQ(G::currentCityLabel, c.label);
    }
    // No CareerEnv is used here, so the changed globals are put back by hand for the tests that
    // follow.
    GameObj::restoreDefaults();
}

TEST(CustomerList, RecordsTheFirstTwoDistinctCustomers) {
    CareerEnv env;
    // The repeated LA2 is ignored rather than taking the second place, and LA6 comes too late
    // because two are already recorded.
    for (const char* id : {"LA2", "LA2", "LA5", "LA6"}) recordCustomer(id);
    EXPECT_EQ(G::custAttendedArr, (std::vector<std::string>{"LA2", "LA5"}));
    EXPECT_EQ(env.mainFile().at("custAttendedArr"),
              platform::StoreValue(
                  platform::StoreValue::List{platform::StoreValue("LA2"), platform::StoreValue("LA5")}));
}

TEST(OrderBoard, RowStatesAndPanel) {
    struct Case {
        const char* status;
        int state;
        bool start, ready, remove, finish;
    };
    // Asset state 1 belongs to production; start and ready share 2, so the state alone cannot tell
    // those two apart.
    for (const Case& c : {Case{"start", 2, true, false, false, false},
                          {"production", 1, false, false, true, true},
                          {"ready", 2, false, true, true, false}}) {
        const BoardRow row = boardRow(c.status);
        EXPECT_EQ(row.assetState, c.state) << c.status;
        EXPECT_EQ(row.startShown, c.start) << c.status;
        EXPECT_EQ(row.readyShown, c.ready) << c.status;
        EXPECT_EQ(row.removeShown, c.remove) << c.status;
        EXPECT_EQ(row.finishShown, c.finish) << c.status;
    }
    struct Psst {
        const char* cust;
        std::optional<int> record;
    };
    // LA customers map to their own number and PARIS ones continue after LA's seven: PARIS1 is 7 +
    // 1 = 8, PARIS4 is 11, the last record. A later customer, another city or a name without a
    // number gives none.
    for (const Psst& p : {Psst{"LA3", 3},
                          {"LA7", 7},
                          {"PARIS1", 8},
                          {"PARIS4", 11},
                          {"PARIS5", std::nullopt},
                          {"LONDON1", std::nullopt},
                          {"LA", std::nullopt}}) {
        EXPECT_EQ(psstRecord(p.cust), p.record) << p.cust;
    }
    EXPECT_EQ(psstLine("Psst"), "(Psst)");
    // An empty line stays empty instead of showing a bare pair of brackets.
    EXPECT_EQ(psstLine(""), "");
    EXPECT_EQ(customerPictureState(3), 3);
    // Larger numbers are held at picture state 3.
    EXPECT_EQ(customerPictureState(10), 3);
    EXPECT_EQ(previewX(true), 48);
    EXPECT_EQ(previewX(false), 230);
    EXPECT_EQ(eventTipPlacement(60).tipY, 91.55);
    EXPECT_EQ(eventTipPlacement(61).eventY, 3.75);
    // The letter is 'A' plus the index, so 1 gives 'B' and 9 gives 'J'; 10 is past the last
    // caption and gives no letter.
    EXPECT_EQ(optionCaptionLetter(1), 'B');
    EXPECT_EQ(optionCaptionLetter(9), 'J');
    EXPECT_EQ(optionCaptionLetter(10), std::nullopt);
}
