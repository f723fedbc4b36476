#pragma once
// A headless run of the whole game (GameRun) with the career's recording services, on the packaged
// database, for the tests of the customer list, the order board and the production screen: open a
// city's list or an order board as the map and the list would, set order rows, step virtual time and
// tap through the driver.
#include <string>

#include "career/rules/CareerServices.h"
#include "career/rules/OrderItems.h"
#include "career/rules/ProductionClock.h"
#include "contests/registerContestScreens.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/home/GameRun.h"
#include "state/GameObj.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"
#include "studio/registerStudioScreens.h"

namespace careerrun {

class CareerRun : public gamerun::GameRun {
  public:
    explicit CareerRun(gamerun::Options o = {}) : GameRun(o), install_(career), installState_(analytics) {
        registerStudioScreens(ScreenCatalogue::current());
        registerContestScreens(ScreenCatalogue::current());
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
    std::string column(const std::string& col, const std::string& cust, int item,
                       const std::string& order = "ord1") {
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
    template <typename T>
    T* live(const std::string& id) {
        return dynamic_cast<T*>(game().findLive(id).get());
    }
    // The analytics events recorded so far whose line starts with prefix.
    size_t events(const std::string& prefix) {
        size_t n = 0;
        for (const auto& e : analytics.events)
            if ((e.category + "|" + e.action + "|" + e.label).rfind(prefix, 0) == 0) ++n;
        return n;
    }
    // Screen requests for id seen from now on.
    void countRequests(const std::string& id) {
        counted_ = id;
        requests = 0;
        game().addEventListener(NavigationEvent::CHANGE_SCREEN, [this](platform::Event& e) {
            auto* nav = dynamic_cast<NavigationEvent*>(&e);
            if (!nav || !nav->params) return;
            auto it = nav->params->find("id");
            if (it == nav->params->end()) return;
            if (auto* id = std::any_cast<std::string>(&it->second); id && *id == counted_) ++requests;
        });
    }
    int requests = 0;
    std::string current() const { return DocumentClass::CurrentScreen; }

    career::RecordingCareerServices career;
    RecordingStateServices analytics;
    static constexpr const char* cityIds[12] = {"LA",       "PARIS",     "MILAN",    "LONDON",
                                                "BERLIN",   "BARCELONA", "SYDNEY",   "TOKYO",
                                                "SHANGHAI", "CAPETOWN",  "SAUPAULO", "NEWYORK"};

  private:
    career::CareerServices::Scope install_;
    StateServices::Scope installState_;
    std::string counted_;
};

}  // namespace careerrun
