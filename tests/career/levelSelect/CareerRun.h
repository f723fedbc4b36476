#pragma once
// One headless run of the real game for the career screens' tests: the shell's GameRun with every
// folder's screens in the catalogue, recording fakes for the state's outside services,
// started past the teaser. Tests change the game state, open a screen or popup with the navigation
// event its sender would send, and tap, swipe and look through the script driver. Every static is
// set back when the run ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "career/output/OutputScreen.h"
#include "career/registerCareerScreens.h"
#include "career/rules/RewardCollector.h"
#include "contests/registerContestScreens.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/home/GameRun.h"
#include "shell/registerShellScreens.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"
#include "state/StateServices.h"
#include "studio/design/GarmentClass.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/registerStudioScreens.h"

namespace careerrun {

using Options = gamerun::Options;

// What must be in place before the game launches and go only after it has gone: the state's
// recording services and the reward count the map reads.
struct CareerStatics {
    CareerStatics() { career::RewardCollector::NoOfCust = 0; }
    ~CareerStatics() { career::RewardCollector::NoOfCust = 0; }
    RecordingStateServices stateServices;
    StateServices::Scope stateScope{stateServices};
};

class CareerRun : private CareerStatics, public gamerun::GameRun {
  public:
    explicit CareerRun(Options o = {}) : GameRun(withEveryFolder(std::move(o))) {
        // Past the teaser: the home screen is up and the start has settled.
        host().advance(700);
    }
    ~CareerRun() { IngameScreen::myCurrentDress.reset(); }

    using CareerStatics::stateServices;

    void send(const platform::Params& params) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, params, true);
        game().dispatchEvent(e);
        host().loop().drain();
    }
    void openScreen(const std::string& id, const std::string& previous) {
        send(NavigationEvent::screen(id, previous));
    }
    void openPopup(const std::string& id, const std::string& label) {
        send(NavigationEvent::popup(id, label));
    }

    // What the decorating screen holds at Done: a tinted design of the kind of SELECTED_DESIGN on
    // its canvas, lent to the output screen as myCurrentDress (the lending ends with the run).
    std::shared_ptr<GarmentClass> lendDesign(uint32_t colour) {
        openScreen("ingameScreen", GameObj::SELECTED_DESIGN);
        DocumentClass::PreviousScreen = GameObj::SELECTED_DESIGN;
        auto design = std::make_shared<GarmentClass>();
        game().ingameScreen->addChild(design);
        design->setBaseColor(colour, 0);
        IngameScreen::myCurrentDress = design;
        return design;
    }

    sqlconnect& sql() { return *DocumentClass::sqlConn; }
    std::string db(const std::string& query, const std::vector<SqlValue>& values = {}) {
        sql().selectTable(query, values);
        return sql().getResult().value_or("");
    }
    // A node under a live screen or popup ("levelSelect/container/city_1").
    template <typename T = platform::DisplayObject>
    std::shared_ptr<T> node(const std::string& path) {
        auto slash = path.find('/');
        ScreenPtr s = game().findLive(path.substr(0, slash));
        if (!s) return nullptr;
        if (slash == std::string::npos) return std::dynamic_pointer_cast<T>(s);
        return std::dynamic_pointer_cast<T>(s->getDescendant(path.substr(slash + 1)));
    }
    // With MDV_CAREER_SHOTS=DIR set, the stage is saved as DIR/name.png for a look.
    void shot(const std::string& name) {
        const char* dir = std::getenv("MDV_CAREER_SHOTS");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(host().saveShot((std::filesystem::path(dir) / (name + ".png")).string()).ok());
    }

  private:
    static Options withEveryFolder(Options o) {
        o.registerScreens = [](ScreenCatalogue& c) {
            registerShellScreens(c);
            registerStudioScreens(c);
            registerCareerScreens(c);
            registerContestScreens(c);
        };
        return o;
    }
};

}  // namespace careerrun
