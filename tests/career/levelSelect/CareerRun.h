#pragma once
// One headless run of the real game for the career screens' tests: the host, the run's services,
// every folder's screens in the catalogue, recording fakes for the shell's and the state's
// outside services, and the root launched on a fresh data folder. Tests change the game state,
// open a screen or popup with the navigation event its sender would send, and tap, swipe and
// look through the script driver. Every static is set back when the run ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "career/output/OutputScreen.h"
#include "career/registerCareerScreens.h"
#include "career/rules/RewardCollector.h"
#include "contests/registerContestScreens.h"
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
#include "shell/registerShellScreens.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "state/StateServices.h"
#include "studio/design/GarmentClass.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/registerStudioScreens.h"

namespace careerrun {

struct Options {
    std::string lang = "en";
    platform::DeviceKind device = platform::DeviceKind::Tablet;
};

class CareerRun {
  public:
    explicit CareerRun(Options o = {}) {
        static std::atomic<int> counter{0};
        dataDir_ = (std::filesystem::temp_directory_path() /
                    ("mdv_careerrun_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                       .string();
        std::filesystem::remove_all(dataDir_);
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
        registerShellScreens(ScreenCatalogue::current());
        registerStudioScreens(ScreenCatalogue::current());
        registerCareerScreens(ScreenCatalogue::current());
        registerContestScreens(ScreenCatalogue::current());
        context_ = makeScreenContext(*env_, host_->stage());
        installNavigationProbe();
        root_ = DocumentClass::launch(context_);
        host_->loop().drain();
        driver_ = std::make_unique<platform::ScriptDriver>(*host_, out_);
        // Past the teaser: the home screen is up and the start has settled.
        host_->advance(700);
    }
    ~CareerRun() {
        IngameScreen::myCurrentDress.reset();
        driver_.reset();
        host_->stage().removeChild(root_);
        root_.reset();
        SoundManager::restoreDefaults();
        env_.reset();
        host_.reset();
        restoreAll();
        ShellServices::setCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    CareerRun(const CareerRun&) = delete;
    CareerRun& operator=(const CareerRun&) = delete;

    // Driver commands; the reason when one fails, else "".
    std::string run(const std::string& script) {
        platform::ScriptResult r = driver_->run("test", script);
        return r.exitCode == 0 ? std::string() : r.message;
    }
    void send(const platform::Params& params) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, params, true);
        game().dispatchEvent(e);
        host_->loop().drain();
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

    Game& game() { return *Game::getInstance(); }
    platform::HeadlessHost& host() { return *host_; }
    const std::string& dataDir() const { return dataDir_; }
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
        ASSERT_TRUE(host_->saveShot((std::filesystem::path(dir) / (name + ".png")).string()).ok());
    }

    RecordingShellServices services;
    RecordingStateServices stateServices;
    StateServices::Scope stateScope{stateServices};

  private:
    static void restoreAll() {
        SoundManager::restoreDefaults();
        DocumentClass::restoreDefaults();
        Game::restoreDefaults();
        GameObj::restoreDefaults();
        career::RewardCollector::NoOfCust = 0;
        ScreenCatalogue::current().clear();
        platform::NavigationProbe::reset();
    }

    std::string dataDir_;
    std::unique_ptr<platform::HeadlessHost> host_;
    std::unique_ptr<platform::AppEnvironment> env_;
    ScreenContext context_;
    std::shared_ptr<DocumentClass> root_;
    std::ostringstream out_;
    std::unique_ptr<platform::ScriptDriver> driver_;
};

}  // namespace careerrun
