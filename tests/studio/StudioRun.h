#pragma once
// One headless run of the real game for the studio's screen tests and its driver scripts: the
// shell's GameRun with every folder's screens in the catalogue (as main() has them), the studio's
// statics set back before and after it. openGarment() and openContest() put a career order or a
// contest entry in hand and open its garment picker, as the order board or the contest board
// would.
#include <memory>
#include <string>
#include <vector>

#include "app/registerAllScreens.h"
#include "shell/NavigationEvent.h"
#include "shell/home/GameRun.h"
#include "studio/StudioLinks.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/picker/TrialScreen.h"

namespace studiorun {

using gamerun::Options;

// The studio's statics back to their start values, when made and when gone.
struct StudioStatics {
    StudioStatics() { reset(); }
    ~StudioStatics() { reset(); }
    static void reset() {
        StudioLinks::setCurrent(nullptr);
        IngameScreen::myCurrentDress.reset();
        IngameScreen::showColor.clear();
        TrialScreen::canvasScore = 0;
        TrialScreen::soundCount = 1;
    }
};

class StudioRun {
  public:
    explicit StudioRun(Options o = {}) : run_(withAllScreens(std::move(o))), services(run_.services) {}

    // Driver commands; the reason when one fails.
    std::string run(const std::string& script) { return run_.run(script); }
    Game& game() { return run_.game(); }
    platform::HeadlessHost& host() { return run_.host(); }
    const std::string& dataDir() const { return run_.dataDir(); }

    // A screen or popup change, as a screen's NavigationEvent asks for it.
    void navigate(const std::string& id, const std::string& previous) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::screen(id, previous), true);
        game().dispatchEvent(e);
        host().loop().drain();
    }
    // Every catalogue row open, as the cities' unlocking leaves them late in the career (the
    // packaged rows start locked).
    void unlockCatalogue() {
        for (const char* table : {"canvas", "patterns", "prints", "textures", "accessories"})
            DocumentClass::sqlConn->updateTable(std::string("UPDATE ") + table + " SET state = ?",
                                                {"unlock"});
    }
    // A career order in hand (city 1 to 12, customer 1 to 7, garment item number) and its garment
    // picker opened, as the order board's Start does.
    void openGarment(int city, int customer, int item, const std::string& orderID = "ord1") {
        static const char* ids[] = {"LA",     "PARIS", "MILAN",    "LONDON",   "BERLIN",   "BARCELONA",
                                    "SYDNEY", "TOKYO", "SHANGHAI", "CAPETOWN", "SAUPAULO", "NEWYORK"};
        GameObj::GameMode = "Normal";
        GameObj::currentCity = city;
        GameObj::cityName = ids[city - 1];
        Game::currentCust = orderID == "ord2" ? customer + 7 : customer;
        Game::currentCustID = GameObj::cityName + std::to_string(customer);
        Game::currentOrderID = orderID;
        Game::currentorderNum = item;
        Game::currentItemID = "item" + std::to_string(item);
        DocumentClass::sqlConn->selectTable(
            "SELECT itemType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
            {Game::currentCustID, orderID, Game::currentItemID});
        GameObj::SELECTED_DESIGN = DocumentClass::sqlConn->getResult().value_or("dress") + "Screen";
        navigate(GameObj::SELECTED_DESIGN, "customerOrderScreen");
    }
    // A contest entry in hand asking for these garments, the first one's picker opened.
    void openContest(const std::vector<std::string>& garments, int model, const std::string& theme) {
        GameObj::GameMode = "Challenge";
        GameObj::contestId = "c1";
        ContestRecord record;
        record.theme = theme;
        record.custNo = model;
        record.allItem = garments;
        record.orderLength = int(garments.size());
        GameObj::runningContest["c1"] = record;
        GameObj::SELECTED_DESIGN = garments.front() + "Screen";
        navigate(GameObj::SELECTED_DESIGN, "challengeOrderScreen");
    }
    template <typename T>
    std::shared_ptr<T> live(const std::string& id) {
        return std::dynamic_pointer_cast<T>(game().findLive(id));
    }

  private:
    static Options withAllScreens(Options o) {
        o.registerScreens = [](ScreenCatalogue& catalogue) { registerAllScreens(catalogue); };
        return o;
    }
    StudioStatics statics_;
    gamerun::GameRun run_;

  public:
    RecordingShellServices& services;
};

}  // namespace studiorun
