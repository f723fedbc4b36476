#pragma once
// A headless game run for the delivery screens: the real game (shell and career screens) past its
// home screen, with a helper that makes an order ready in the database as the production leaves it
// and opens a screen or popup with the navigation the game would send.
#include "../../shell/home/GameRun.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/OrderItems.h"
#include "contests/registerContestScreens.h"
#include "services/registerServicesScreens.h"
#include "state/sqlconnect.h"

namespace rewardtest {

class RewardRun : public gamerun::GameRun {
  public:
    explicit RewardRun(gamerun::Options o = {}) : GameRun(std::move(o)) {
        // The contests-opened dialog and the other popups of higher folders, as main has them.
        registerContestScreens(ScreenCatalogue::current());
        registerServicesScreens(ScreenCatalogue::current());
        EXPECT_EQ(run("wait 700\nexpect screen introScreen"), "");
        career::DeliveryPayout::handedOver.reset();
    }

    sqlconnect& sql() { return *DocumentClass::sqlConn; }

    // Every garment of the order ready; item1 carries the score and the hearts.
    void readyOrder(const std::string& cust, const std::string& order, int score, int hearts) {
        sql().updateTable(
            "UPDATE orders SET status = ?, score = 0, hearts = 0 WHERE custID = ? AND orderID = ?",
            {"ready", cust, order});
        sql().updateTable(
            "UPDATE orders SET score = ?, hearts = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
            {score, hearts, cust, order, "item1"});
    }
    std::string row(const std::string& column, const std::string& cust, const std::string& order, int item) {
        sql().selectTable("SELECT " + column + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                          {cust, order, career::itemID(item)});
        return sql().getResult().value_or("");
    }
    // The Deliver action's hand-over: the order in hand, then "rewardScreen" with no previous screen.
    void deliver(const std::string& city, const std::string& cust, const std::string& order = "ord1") {
        GameObj::cityName = city;
        GameObj::custName = "Ann";
        GameObj::profession = "Singer";
        Game::currentCustID = cust;
        Game::currentOrderID = order;
        send(NavigationEvent::screen("rewardScreen", ""));
    }
    void send(platform::Params params) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(params), true);
        game().dispatchEvent(e);
    }
    // Display frames of virtual time.
    void frames(int n) {
        platform::Loop& loop = host().loop();
        const int64_t target = loop.frameCount() + n;
        while (loop.frameCount() < target) loop.runFor(1);
    }
};

}  // namespace rewardtest
