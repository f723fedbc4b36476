/*
 * Drives the customer list of a city in a headless game and checks its rows, its timer and where
 * its buttons lead. The tests write order rows to the database, call openCity so that the list
 * reads them, then tap or let virtual time pass. Outcomes are read from three places: the display
 * tree, the orders table and the static state of Game, GameObj and DocumentClass. The order of
 * steps matters, since a row changed after openCity is not necessarily seen by the list already
 * open.
 */
#include <gtest/gtest.h>

#include "career/customerList/CustomerScreen.h"
#include "platform/display/MovieClip.h"
#include "support/TestGame.h"

using platform::MovieClip;
using testgame::TestGame;

namespace {

// No itemID in the condition, so every garment row of the customer's ord1 is marked at once.
void deliver(const std::string& cust) {
    DocumentClass::sqlConn->updateTable("UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
                                        {"true", cust, "ord1"});
}

// Names come in child order, so comparing the vector also checks the order of the rows. The prefix
// test leaves out the list's other children, such as the notice. The customer screen must be live.
std::vector<std::string> rowNames(TestGame& run) {
    std::vector<std::string> names;
    auto list = run.game().findLive("customerScreen")->getDescendant("holder/list");
    for (auto& child : std::dynamic_pointer_cast<platform::DisplayObjectContainer>(list)->children())
        if (child->name().rfind("customer_", 0) == 0) names.push_back(child->name());
    return names;
}

// Gives null when the path leads to nothing or to something other than a MovieClip; callers that
// dereference it rely on an exact path.
std::shared_ptr<MovieClip> node(TestGame& run, const std::string& path) {
    return std::dynamic_pointer_cast<MovieClip>(run.game().findLive("customerScreen")->getDescendant(path));
}

// The frame stands for the garment's state: 1 not started, 2 in production, 3 ready. Icons count
// from 1, like the item numbers given to setRow.
int indicator(TestGame& run, int customer, int icon) {
    return node(run, "holder/list/customer_" + std::to_string(customer) + "/order" + std::to_string(icon) +
                         "/indicator")
        ->currentFrame();
}

// False for a missing node as well as a hidden one, so a negative check does not prove that the
// node exists.
bool shown(TestGame& run, const std::string& path) {
    auto n = run.game().findLive("customerScreen")->getDescendant(path);
    return n && n->visible();
}

}  // namespace

// The listing and the cycle: the delivered customers are not listed, in ascending order of the rest;
// once all seven are delivered, the cycle starts again with every customer.
TEST(CustomerScreen, ListsTheWaitingCustomersAndStartsANewCycle) {
    TestGame run({.home = true});
    deliver("LA1");
    deliver("LA3");
    run.openCity(1);
    auto list = run.live<CustomerScreen>("customerScreen");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->custCount, 5);
    EXPECT_EQ(rowNames(run), (std::vector<std::string>{"customer_2", "customer_4", "customer_5", "customer_6",
                                                       "customer_7"}));

    // Delivers LA1 and LA3 a second time, which changes nothing, and completes the other five. The
    // reopening then has no one left to list and resets the flags.
    for (int n = 1; n <= 7; ++n) deliver("LA" + std::to_string(n));
    run.openCity(1);
    list = run.live<CustomerScreen>("customerScreen");
    EXPECT_EQ(list->custCount, 7);
    EXPECT_EQ(rowNames(run).size(), 7u);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(run.column("isDelivered", "LA" + std::to_string(n), 2), "false");
}

// Icons by status, Deliver for a complete order (its notification cancelled at entry), the waiting
// notice when nothing listed can be started or delivered, and no timer without a garment in production.
TEST(CustomerScreen, RowsShowTheGarmentStates) {
    TestGame run({.home = true});
    // The stamp 7'000 identifies this garment's notification: the same number is looked for among
    // the cancelled ones below.
    run.setRow("LA2", 1, "ready", 7'000);
    run.setRow("LA2", 2, "ready");
    run.setRow("LA4", 1, "production", run.now() + 60'000);
    run.openCity(1);
    EXPECT_EQ(node(run, "holder/list/customer_2/order1")->currentLabel(), "topScreen");
    EXPECT_EQ(node(run, "holder/list/customer_4/order2")->currentLabel(), "shortScreen");
    EXPECT_FALSE(shown(run, "holder/list/customer_1/order3"));
    EXPECT_EQ(indicator(run, 1, 1), 1);
    EXPECT_EQ(indicator(run, 2, 1), 3);
    EXPECT_EQ(indicator(run, 4, 1), 2);
    EXPECT_TRUE(shown(run, "holder/list/customer_2/btnDeliver"));
    EXPECT_FALSE(shown(run, "holder/list/customer_2/btnView"));
    EXPECT_TRUE(shown(run, "holder/list/customer_1/btnView"));
    EXPECT_NE(std::find(run.career.cancelled.begin(), run.career.cancelled.end(), 7000),
              run.career.cancelled.end());
    // The notice stays hidden because LA2 can be delivered and LA1 can still be started.
    EXPECT_FALSE(shown(run, "holder/list/txtNotification"));
    EXPECT_TRUE(run.live<CustomerScreen>("customerScreen")->itemInProduction);
}

TEST(CustomerScreen, TickMakesDueGarmentsReadyAndOffersDeliver) {
    TestGame run({.home = true});
    // Every garment listed is produced and none is complete: the notice shows.
    for (int n = 1; n <= 7; ++n) {
        run.setRow("LA" + std::to_string(n), 1, "ready");
        run.setRow("LA" + std::to_string(n), 2, "production", run.now() + 3'600'000);
    }
    // Replaces LA3's one-hour stamp. With 3.5 seconds to go, about 2.5 remain after the first
    // wait, so the garment is still in production. About 1.5 remain after the second, which counts
    // as one whole second and makes it ready.
    run.setRow("LA3", 2, "production", run.now() + 3'500);
    run.openCity(1);
    EXPECT_TRUE(shown(run, "holder/list/txtNotification"));
    EXPECT_EQ(run.run("wait 1000"), "");
    EXPECT_EQ(indicator(run, 3, 2), 2);
    EXPECT_EQ(run.run("wait 1000"), "");
    EXPECT_EQ(indicator(run, 3, 2), 3);  // one second left: ready
    EXPECT_EQ(run.column("status", "LA3", 2), "ready");
    EXPECT_TRUE(shown(run, "holder/list/customer_3/btnDeliver"));
    // LA3's order is now complete and can be delivered, so the notice has to go while the list
    // stays open.
    EXPECT_FALSE(shown(run, "holder/list/txtNotification"));
    EXPECT_EQ(run.current(), "customerScreen");
}

TEST(CustomerScreen, NoTimerWithoutAGarmentInProduction) {
    TestGame run({.home = true});
    run.openCity(1);
    EXPECT_FALSE(run.live<CustomerScreen>("customerScreen")->itemInProduction);
    // Goes into production only after the list has opened and found nothing to time. The stamp is
    // due within the wait, so a running tick would turn the row to ready; it stays in production.
    run.setRow("LA1", 1, "production", 1'000);
    EXPECT_EQ(run.run("wait 3000"), "");
    EXPECT_EQ(run.column("status", "LA1", 1), "production");
}

// Start takes the order and the garment in hand, copies the city's production times, records the
// customer and opens the picker of the garment.
TEST(CustomerScreen, StartOpensTheGarmentPicker) {
    TestGame run({.home = true});
    run.openCity(1);
    // A marker value, written after openCity so that the tap itself has to replace it. Reading 6
    // afterwards proves that Start copied the city's times.
    DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {99, "pant"});
    const int toasts = GameObj::toastCount;
    EXPECT_EQ(run.run("tap customerScreen/holder/list/customer_2/order2"), "");
    EXPECT_EQ(run.current(), "pantScreen");
    EXPECT_EQ(GameObj::SELECTED_DESIGN, "pantScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerScreen");
    EXPECT_EQ(Game::currentCustID, "LA2");
    EXPECT_EQ(Game::currentCust, 2);
    EXPECT_EQ(Game::currentorderNum, 2);
    EXPECT_EQ(Game::currentItemID, "item2");
    EXPECT_EQ(GameObj::toastCount, toasts + 1);
    EXPECT_EQ(GameObj::custAttendedArr, std::vector<std::string>{"LA2"});
    DocumentClass::sqlConn->selectTable("SELECT itemTime FROM items WHERE ID = ?", {"pant"});
    EXPECT_EQ(DocumentClass::sqlConn->getResult().value_or(""), "6");
    // Start sends three events under this customer's prefix; the next check picks out the one that
    // names the garment.
    EXPECT_EQ(run.events("LA - " + GameObj::custName + " - " + GameObj::profession + " - Start Client|"), 3u);
    EXPECT_EQ(
        run.events("LA - " + GameObj::custName + " - " + GameObj::profession + " - Start Client|Start|pant"),
        1u);
}

TEST(CustomerScreen, ViewOpensTheBoardAndDeliverHandsOverOnce) {
    TestGame run({.home = true});
    GameObj::isNormTutShown = true;
    run.openCity(1);
    EXPECT_EQ(run.run("tap customerScreen/holder/list/customer_2/btnView"), "");
    EXPECT_EQ(run.current(), "customerOrderScreen");
    EXPECT_EQ(Game::currentCustID, "LA2");

    // Both garments of LA3 are made ready before the list is reopened, since its row offers
    // Deliver only for a complete order.
    run.setRow("LA3", 1, "ready");
    run.setRow("LA3", 2, "ready");
    run.openCity(1);
    const double served = DocumentClass::noOfCustomers;
    EXPECT_EQ(run.run("tap customerScreen/holder/list/customer_3/btnDeliver"), "");
    EXPECT_EQ(run.current(), "rewardScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "");
    EXPECT_EQ(run.column("isDelivered", "LA3", 2), "true");
    // The list stays beneath the reward screen; a second tap on its Deliver hands over nothing.
    auto deliverButton =
        run.game().findLive("customerScreen")->getDescendant("holder/list/customer_3/btnDeliver");
    ASSERT_NE(deliverButton, nullptr);
    // The click goes straight to the button because the reward screen is now the current one. The
    // served total stays at one more than before, and deliverCount at 1.
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    deliverButton->dispatchEvent(click);
    EXPECT_EQ(DocumentClass::noOfCustomers, served + 1);
    DocumentClass::sqlConn->selectTable("SELECT deliverCount FROM customers WHERE custID = ?", {"LA3"});
    EXPECT_EQ(DocumentClass::sqlConn->getResult().value_or(""), "1");
}

TEST(CustomerScreen, BackLeadsToTheCityMap) {
    TestGame run({.home = true});
    run.openCity(1);
    EXPECT_EQ(run.run("tap customerScreen/patch/btnBack"), "");
    EXPECT_EQ(run.current(), "levelSelect");
    // The map gets challengeScreen as its previous screen, not the list that was just left.
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
}

// The welcome of a newly opened city: three cities open and seven served in the second, the popup at
// "MILAN1"; with six served, no popup.
TEST(CustomerScreen, DesignerWelcomeWhenTheCityBeforeIsServed) {
    // Each pass starts a fresh game and sets the state again. Only the served count differs, so it
    // alone decides whether the popup opens.
    for (int served : {7, 6}) {
        TestGame run({.home = true});
        GameObj::showDesignerScreen = true;
        for (int c = 1; c <= 3; ++c) GameObj::levelCompletedArr[std::size_t(c)] = true;
        // Index 2 is PARIS, the city before MILAN, which is opened as city 3; these arrays are
        // indexed by city number from 1.
        GameObj::CityCustAttended[2] = served;
        run.openCity(3);
        // The label is set in both passes, so it does not show by itself that the popup opened.
        EXPECT_EQ(GameObj::currentCityLabel, "MILAN1");
        EXPECT_EQ(DocumentClass::CurrentPopup == "addDesignerScreen", served == 7) << served;
        if (served == 7) {
            EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "MILAN1");
        }
    }
}
