#pragma once
// One headless run of the real game for the studio's screen tests and its driver scripts: the
// host, the run's services, every folder's screens in the catalogue (as main() has them),
// recording fakes for the services above the shell, and the root launched on a fresh data
// folder. openGarment() puts a career order or a contest entry in hand and opens its garment
// picker, as the order board or the contest board would. Every static is set back when the run
// ends, so the tests of one program do not see each other.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/registerAllScreens.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Navigation.h"
#include "platform/host/ScriptDriver.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellServices.h"
#include "shell/ShellStart.h"
#include "shell/home/HomeServices.h"
#include "shell/registerShellScreens.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "studio/StudioLinks.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/ingame/StudioHooks.h"
#include "studio/picker/TrialScreen.h"

namespace studiorun {

struct Options {
    std::string lang = "en";
    platform::DeviceKind device = platform::DeviceKind::Tablet;
    std::string dataDir;  // empty: a fresh folder
};

class StudioRun {
  public:
    explicit StudioRun(Options o = {}) {
        static std::atomic<int> counter{0};
        ownDir_ = o.dataDir.empty();
        dataDir_ = ownDir_
                       ? (std::filesystem::temp_directory_path() /
                          ("mdv_studiorun_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                             .string()
                       : o.dataDir;
        if (ownDir_) std::filesystem::remove_all(dataDir_);
        restoreAll();
        platform::AppConfig config;
        config.headless = true;
        config.appDir = platform::build::kAppDir;
        config.launch.appDir = platform::build::kAppDir;
        config.launch.dataDir = dataDir_;
        config.launch.documentsDir = dataDir_ + "/documents";
        config.launch.lang = o.lang;
        config.launch.device = o.device;
        host_ = std::make_unique<platform::HeadlessHost>();
        env_ = std::make_unique<platform::AppEnvironment>(config, &host_->stage());
        ShellServices::setCurrent(&services);
        HomeServices::setCurrent(&home);
        registerAllScreens(ScreenCatalogue::current());
        context_ = makeScreenContext(*env_, host_->stage());
        installNavigationProbe();
        root_ = DocumentClass::launch(context_);
        host_->loop().drain();
        driver_ = std::make_unique<platform::ScriptDriver>(*host_, out_);
    }
    ~StudioRun() {
        driver_.reset();
        host_->stage().removeChild(root_);
        root_.reset();
        SoundManager::restoreDefaults();
        env_.reset();
        host_.reset();
        restoreAll();
        ShellServices::setCurrent(nullptr);
        HomeServices::setCurrent(nullptr);
        if (ownDir_) {
            std::error_code ec;
            std::filesystem::remove_all(dataDir_, ec);
        }
    }
    StudioRun(const StudioRun&) = delete;
    StudioRun& operator=(const StudioRun&) = delete;

    // Driver commands ("wait 700", "tap introScreen/btnContinue"); the reason when one fails.
    std::string run(const std::string& script) {
        platform::ScriptResult r = driver_->run("test", script);
        return r.exitCode == 0 ? std::string() : r.message;
    }
    Game& game() { return *Game::getInstance(); }

    // A screen or popup change, as a screen's NavigationEvent asks for it.
    void navigate(const std::string& id, const std::string& previous) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::screen(id, previous), true);
        game().dispatchEvent(e);
        host_->loop().drain();
    }
    // Every catalogue row open, as the cities' unlocking leaves them late in the career (the
    // packaged rows start locked).
    void unlockCatalogue() {
        for (const char* table : {"canvas", "patterns", "prints", "textures", "accessories"})
            DocumentClass::sqlConn->updateTable(std::string("UPDATE ") + table + " SET state = ?",
                                                {"unlock"});
    }
    // A career order in hand (customer number within city 1 to 12, garment item number) and its
    // garment picker opened, as the order board's Start does.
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
    platform::HeadlessHost& host() { return *host_; }
    const std::string& dataDir() const { return dataDir_; }

    RecordingShellServices services;
    RecordingHomeServices home;

  private:
    static void restoreAll() {
        SoundManager::restoreDefaults();
        DocumentClass::restoreDefaults();
        Game::restoreDefaults();
        GameObj::restoreDefaults();
        ScreenCatalogue::current().clear();
        platform::NavigationProbe::reset();
        StudioLinks::setCurrent(nullptr);
        IngameScreen::myCurrentDress.reset();
        IngameScreen::showColor.clear();
        TrialScreen::canvasScore = 0;
        TrialScreen::soundCount = 1;
        StudioHooks::current() = {};
    }

    bool ownDir_ = true;
    std::string dataDir_;
    std::unique_ptr<platform::HeadlessHost> host_;
    std::unique_ptr<platform::AppEnvironment> env_;
    ScreenContext context_;
    std::shared_ptr<DocumentClass> root_;
    std::ostringstream out_;
    std::unique_ptr<platform::ScriptDriver> driver_;
};

}  // namespace studiorun
