// The order item lifecycle on the packaged database: production start, the tick over watched rows,
// the order-ready notification, instant finish, re-do, delivery and the production times.
#include <gtest/gtest.h>

#include "CareerTestSupport.h"
#include "career/rules/OrderItems.h"
#include "state/ImageWriter.h"

using namespace career;
using namespace careertest;
using G = GameObj;
namespace fs = std::filesystem;

namespace {

// LA1 ord1: top (8 s in table items) and pant (6 s).
const OrderKey kLA1{"LA1", "ord1"};

std::string stamp(int64_t ms) {
    return std::to_string(ms);
}

}  // namespace

TEST(OrderItems, ProductionStartWritesTheReadyTimeFromTableItems) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    env.sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {5400, "top"});
    env.setRow("LA1", "ord1", 1, "production");
    const int64_t ready = items.startProduction(kLA1, 1, kNow);
    EXPECT_EQ(ready, kNow - 500 + 5400 * 1000);
    EXPECT_EQ(env.rowValue("timeStamp", "LA1", "ord1", 1), stamp(ready));
}

TEST(OrderItems, TickShowsTheRowsAndMarksEveryDueRowBeforeOneSave) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    env.sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {7200, "top"});
    G::instantFinish_Gems = 1;

    // 1 h 30 min left on the top: shown, not ready.
    env.setRow("LA1", "ord1", 1, "production", 0, 0, stamp(kNow + 5400 * 1000));
    env.setRow("LA1", "ord1", 2, "production", 0, 0, stamp(kNow + 2000));  // s = 2
    auto rows = items.tick(kLA1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "01:30:00");
    EXPECT_EQ(rows[0].price, 90);
    EXPECT_EQ(rows[0].bar, 75);
    EXPECT_FALSE(rows[0].madeReady);
    EXPECT_EQ(rows[1].secondsLeft, 2);
    EXPECT_FALSE(rows[1].madeReady);
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 2), "production");

    // Both fall due in the same tick: both marked and saved in that tick.
    env.setRow("LA1", "ord1", 1, "production", 0, 0, stamp(kNow + 1999));  // s = 1
    env.setRow("LA1", "ord1", 2, "production", 0, 0, "");                  // no time: long past
    rows = items.tick(kLA1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].madeReady);
    EXPECT_TRUE(rows[1].madeReady);
    EXPECT_EQ(rows[1].text, "00:00:00");
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "ready");
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 2), "ready");
    // Ready rows are no longer watched.
    EXPECT_TRUE(items.tick(kLA1).empty());
    EXPECT_TRUE(items.trackOrderComplete(kLA1));
}

TEST(OrderItems, AnEightSecondGarmentOnTheProductionScreen) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    env.setRow("LA1", "ord1", 2, "ready");
    env.setRow("LA1", "ord1", 1, "production");
    env.sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {8, "top"});
    items.beginProduction(kLA1, 1);
    EXPECT_TRUE(env.careerServices.scheduled.empty());  // 7 s: not above a minute
    std::vector<std::string> texts;
    for (int tickNo = 1; tickNo <= 6; ++tickNo) {
        env.now = kNow + tickNo * 1000;
        const auto rows = items.tick(kLA1, {1});
        ASSERT_EQ(rows.size(), 1u);
        texts.push_back(rows[0].text);
        EXPECT_EQ(rows[0].madeReady, tickNo == 6);
    }
    EXPECT_EQ(texts.front(), "00:00:06");
    EXPECT_EQ(texts.back(), "00:00:01");
    EXPECT_EQ(OrderItems::nextSoundCount(1), 2);
    EXPECT_EQ(OrderItems::nextSoundCount(2), 1);
    EXPECT_EQ(OrderItems::nextSoundCount(0), 1);
}

TEST(OrderItems, OrderReadyNotificationNeedsAllProducedAndMoreThanAMinute) {
    struct Case {
        const char* name;
        int64_t topSeconds;
        const char* pantStatus;
        int64_t pantSeconds;
        std::optional<int64_t> wait;  // the wait scheduled, if any
    };
    // now is half a second past the second, so w is one less than the production time.
    const Case cases[] = {
        {"61 s: w is 60, nothing", 61, "ready", 0, std::nullopt},
        {"62 s: w is 61", 62, "ready", 0, 61},
        {"the longest wait counts", 300, "production", 180, 299},
        {"a garment still to start", 300, "start", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareerEnv env;
        OrderItems items(env.sql(), env.clock());
        env.sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {c.topSeconds, "top"});
        env.setRow("LA1", "ord1", 2, c.pantStatus, 0, 0, stamp(kNow - 500 + c.pantSeconds * 1000));
        env.setRow("LA1", "ord1", 1, "production");
        const int64_t ready = items.beginProduction(kLA1, 1);
        if (c.wait) {
            ASSERT_EQ(env.careerServices.scheduled.size(), 1u);
            EXPECT_EQ(env.careerServices.scheduled[0].waitSeconds, *c.wait);
            EXPECT_EQ(env.careerServices.scheduled[0].id, notificationId(stamp(ready)));
        } else {
            EXPECT_TRUE(env.careerServices.scheduled.empty());
        }
    }
}

TEST(OrderItems, RedoResetsTheGarmentAndTheNextProductionGivesANewId) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    env.sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {600, "top"});
    env.setRow("LA1", "ord1", 2, "ready");
    env.setRow("LA1", "ord1", 1, "production", 120, 4);
    env.sql().updateTable(
        "UPDATE orders SET instantFinish = 1 WHERE custID = ? AND orderID = ? AND itemID = ?",
        {"LA1", "ord1", "item1"});
    items.startProduction(kLA1, 1, kNow);
    const int32_t first = items.orderNotificationId(kLA1);
    ASSERT_NE(first, 0);

    EXPECT_TRUE(items.redo(kLA1, 1));
    EXPECT_EQ(env.careerServices.cancelled, std::vector<int32_t>{first});
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "start");
    EXPECT_EQ(env.rowValue("score", "LA1", "ord1", 1), "0");
    EXPECT_EQ(env.rowValue("timeStamp", "LA1", "ord1", 1), "0");
    EXPECT_EQ(env.rowValue("instantFinish", "LA1", "ord1", 1), "1");  // never set back
    EXPECT_EQ(env.services.events.size(), 3u);
    EXPECT_FALSE(items.redo(kLA1, 1));  // a garment at start has nothing to re-do

    env.now = kNow + 7000;
    env.setRow("LA1", "ord1", 1, "production");
    items.startProduction(kLA1, 1, env.now);
    EXPECT_NE(items.orderNotificationId(kLA1), first);
}

TEST(OrderItems, InstantFinishTakesTheShownPriceOnlyFromAGarmentInProduction) {
    // The tap: enough gems for a positive price asks to confirm; a price of 0 does nothing.
    EXPECT_EQ(OrderItems::offerFinish(5, 5), FinishOffer::confirm);
    EXPECT_EQ(OrderItems::offerFinish(0, 0), FinishOffer::nothing);
    EXPECT_EQ(OrderItems::offerFinish(6, 5), FinishOffer::tooFewGems);

    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    G::totalGems = 50;
    G::GEMS_USED = 95;
    G::cityName = "LA";
    G::custName = "Ann";
    G::profession = "Chef";
    env.setRow("LA1", "ord1", 1, "production", 0, 0, stamp(kNow + 3600 * 1000));

    // The price shown at the tap is charged, whatever the clock says at the confirmation.
    env.now = kNow + 1800 * 1000;
    EXPECT_TRUE(items.finishGarment(kLA1, 1, 6));
    EXPECT_EQ(G::totalGems, 44);
    EXPECT_EQ(G::GEMS_USED, 101);
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "ready");
    EXPECT_EQ(env.rowValue("instantFinish", "LA1", "ord1", 1), "1");
    const std::vector<std::pair<std::string, int>> unlocks = {{"MDV_INSTANT_FINISH_FIRST_TIME", 4},
                                                              {"MDV_GET_0HEART", 6}};
    EXPECT_EQ(env.careerServices.unlocks, unlocks);
    ASSERT_EQ(env.services.events.size(), 1u);
    EXPECT_EQ(env.services.events[0].category, "LA - Ann - Chef - Instant Finish");
    EXPECT_EQ(env.services.events[0].action, "top");
    EXPECT_EQ(env.services.events[0].label, "6");
    EXPECT_EQ(env.coinFile().at("totalGems"), platform::StoreValue(44));

    // Confirmed after it fell due (or was re-done): no gems taken, nothing written.
    EXPECT_FALSE(items.finishGarment(kLA1, 1, 6));
    env.setRow("LA1", "ord1", 2, "start");
    EXPECT_FALSE(items.finishGarment(kLA1, 2, 3));
    EXPECT_EQ(G::totalGems, 44);
    EXPECT_EQ(env.rowValue("instantFinish", "LA1", "ord1", 2), "0");
}

TEST(OrderItems, ShoesAndBagsFinishWithoutAnEvent) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    env.sql().updateTable("UPDATE orders SET itemType = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
                          {"shoes", "LA1", "ord1", "item1"});
    env.setRow("LA1", "ord1", 1, "production", 0, 0, stamp(kNow + 90000));
    EXPECT_TRUE(items.finishGarment(kLA1, 1, 2));
    EXPECT_TRUE(env.services.events.empty());
    EXPECT_EQ(env.careerServices.unlocks.size(), 1u);
}

TEST(OrderItems, DeliverActsOnceOnAReadyOrder) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    G::custAttendedArr = {"LA2", "LA1"};
    const int attended = G::custAttended;
    const double customers = DocumentGlobals::noOfCustomers;

    env.setRow("LA1", "ord1", 1, "ready");
    env.setRow("LA1", "ord1", 2, "production", 0, 0, stamp(kNow + 60000));
    EXPECT_FALSE(items.deliver(kLA1));  // not every garment ready
    EXPECT_EQ(env.rowValue("isDelivered", "LA1", "ord1", 1), "false");

    env.setRow("LA1", "ord1", 2, "ready");
    env.setRow("LA1", "ord1", 1, "ready", 100, 2);
    G::cityName = "LA";
    const int32_t coins = G::totalCoins;
    EXPECT_TRUE(items.deliver(kLA1));
    // Handed over and settled in one action: paid, the rows reset, the result kept for the screen.
    ASSERT_TRUE(DeliveryPayout::handedOver);
    EXPECT_EQ(DeliveryPayout::handedOver->payout, 150);
    EXPECT_EQ(DeliveryPayout::handedOver->before.coins, coins);
    EXPECT_EQ(G::totalCoins, coins + 150);
    EXPECT_EQ(env.rowValue("status", "LA1", "ord1", 1), "start");
    DeliveryPayout::handedOver.reset();
    EXPECT_EQ(env.dbValue("SELECT deliverCount FROM customers WHERE custID = ?", {"LA1"}), "1");
    EXPECT_EQ(env.dbValue("SELECT SUM(deliverCount) FROM customers"), "1");  // that customer only
    EXPECT_EQ(G::custAttended, attended + 1);
    EXPECT_EQ(DocumentGlobals::noOfCustomers, customers + 1);
    EXPECT_EQ(env.dbValue("SELECT COUNT(*) FROM orders WHERE custID = ? AND orderID = ? AND isDelivered = ?",
                          {"LA1", "ord1", "true"}),
              "2");
    EXPECT_EQ(env.careerServices.unlocks.front(),
              (std::pair<std::string, int>{"MDV_COMPLETE_FIRST_CUST", 1}));

    // The list stays under the reward screen: a second tap delivers nothing.
    EXPECT_FALSE(items.deliver(kLA1));
    EXPECT_EQ(env.dbValue("SELECT deliverCount FROM customers WHERE custID = ?", {"LA1"}), "1");
    EXPECT_EQ(DocumentGlobals::noOfCustomers, customers + 1);
    EXPECT_EQ(G::custAttended, attended + 1);
}

// The output screen's writes, the panel's hand-over and the reset after payment go through the rows'
// one writer, and every picture of a garment is deleted by the path its order key gives.
TEST(OrderItems, RecordsOfTheOutputScreenAndThePicturesOfAnOrder) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    auto picture = [&](int item) {
        return env.storage() / ImageWriter::careerPicturePath("LA1", "ord1", itemID(item));
    };
    for (int item : {1, 2}) fakes::writeFile(picture(item), "png");

    items.recordOutput(kLA1, 1, ImageWriter::careerPicturePath("LA1", "ord1", "item1"));
    EXPECT_EQ(env.rowValue("output", "LA1", "ord1", 1), "ModivaneResource/LA1ord1item1.png");
    ProductionRecord record;
    record.coinSpent = 130;
    record.patterns = 1;
    record.colors = 2;
    record.accessories = 5;
    record.score = 110;
    record.hearts = 4;
    items.recordProduction(kLA1, 1, record);
    for (const auto& [column, value] :
         std::vector<std::pair<const char*, const char*>>{{"status", "production"},
                                                          {"coinSpent", "130"},
                                                          {"patternUsed", "1"},
                                                          {"colorUsed", "2"},
                                                          {"printUsed", "0"},
                                                          {"accessoryUsed", "5"},
                                                          {"score", "110"},
                                                          {"hearts", "4"}})
        EXPECT_EQ(env.rowValue(column, "LA1", "ord1", 1), value) << column;

    // Edit drops the picture of that garment alone.
    items.dropOutput(kLA1, 1);
    EXPECT_FALSE(fs::exists(picture(1)));
    EXPECT_TRUE(fs::exists(picture(2)));
    EXPECT_EQ(env.rowValue("output", "LA1", "ord1", 1), "");

    // A row naming some other file never gets that file deleted.
    fakes::writeFile(env.storage() / "keep.png", "png");
    items.recordOutput(kLA1, 2, "keep.png");
    items.markDelivered(kLA1);
    items.deletePictures(kLA1);
    EXPECT_FALSE(fs::exists(picture(2)));
    EXPECT_TRUE(fs::exists(env.storage() / "keep.png"));
    EXPECT_EQ(env.rowValue("isDelivered", "LA1", "ord1", 2), "true");

    EXPECT_TRUE(items.resetPaidOrder(kLA1));
    for (const auto& [column, value] : std::vector<std::pair<const char*, const char*>>{
             {"status", "start"}, {"score", "0"}, {"hearts", "0"}, {"timeStamp", "0"}, {"output", ""}})
        EXPECT_EQ(env.rowValue(column, "LA1", "ord1", 2), value) << column;
    items.offerAgain(kLA1);
    EXPECT_EQ(env.rowValue("isDelivered", "LA1", "ord1", 1), "false");
}

TEST(OrderItems, ProductionTimesOfTheCityIntoTableItems) {
    CareerEnv env;
    OrderItems items(env.sql(), env.clock());
    env.sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {99, "shoes"});
    G::itemTimeArray[1] = {{"top", 30}, {"dress", 45}};
    items.checkItemTime(2);
    EXPECT_EQ(items.itemTime("top"), 30);
    EXPECT_EQ(items.itemTime("dress"), 45);
    EXPECT_EQ(items.itemTime("shoes"), 99);  // absent from the list: kept
    items.checkItemTime(1);                  // LA's list has no shoes
    EXPECT_EQ(items.itemTime("top"), 8);
    EXPECT_EQ(items.itemTime("shoes"), 99);
}
