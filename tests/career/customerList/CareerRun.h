#pragma once
// A headless run of the whole game (GameRun) with the career's recording services, on the packaged
// database, for the tests of the customer list, the order board and the production screen: open a
// city's list or an order board as the map and the list would, set order rows, step virtual time and
// tap through the driver.
#include <string>

#include "career/rules/CareerServices.h"
#include "career/rules/OrderItems.h"
#include "career/rules/ProductionClock.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/home/GameRun.h"
#include "state/GameObj.h"
#include "state/sqlconnect.h"

namespace careerrun {

class CareerRun : public gamerun::GameRun {
  public:
    explicit CareerRun(gamerun::Options o = {}) : GameRun(o), install_(career) {
        // Past the teaser, on the home screen.
        run("wait 700");
    }

    // What the city map does on a tap on city n: the city in hand, its production times, its list.
    void openCity(int n) {
        GameObj::GameMode = "Normal";
        GameObj::currentCity = n;
        GameObj::cityName = cityIds[n - 1];
        career::OrderItems(*DocumentClass::sqlConn, career::loopWallClock(), career).checkItemTime(n);
        navigate("customerScreen", "levelSelect");
    }
    // The order of customer number `customer` of the city in play in hand, its board opened.
    void openBoard(int customer) {
        Game::currentCust = customer;
        Game::currentCustID = GameObj::cityName + std::to_string(customer);
        Game::currentOrderID = "ord1";
        navigate("customerOrderScreen", "customerScreen");
    }
    void navigate(const std::string& id, const std::string& previous) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::screen(id, previous), true);
        game().dispatchEvent(e);
    }
    void setRow(const std::string& cust, int item, const std::string& status, int64_t stampMs = 0,
                const std::string& order = "ord1") {
        DocumentClass::sqlConn->updateTable(
            "UPDATE orders SET status = ?, timeStamp = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
            {status, std::to_string(stampMs), cust, order, career::itemID(item)});
    }
    std::string column(const std::string& col, const std::string& cust, int item, const std::string& order = "ord1") {
        DocumentClass::sqlConn->selectTable(
            "SELECT " + col + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
            {cust, order, career::itemID(item)});
        return DocumentClass::sqlConn->getResult().value_or("");
    }
    int rowCount(const std::string& cust) {
        return career::OrderItems(*DocumentClass::sqlConn, career::loopWallClock(), career)
            .rowCount({cust, "ord1"});
    }
    int64_t now() { return career::loopWallClock()(); }
    std::string current() const { return DocumentClass::CurrentScreen; }

    career::RecordingCareerServices career;
    static constexpr const char* cityIds[12] = {"LA",     "PARIS",  "MILAN",    "LONDON",   "BERLIN",   "BARCELONA",
                                                "SYDNEY", "TOKYO",  "SHANGHAI", "CAPETOWN", "SAUPAULO", "NEWYORK"};

  private:
    career::CareerServices::Scope install_;
};

}  // namespace careerrun
