#pragma once
// One headless run of the real game for screen tests: the host, the run's services, the shell's
// and the career's screens in the catalogue, recording fakes for the services above the shell,
// and the root launched on a fresh data folder. Every static is set back when the run ends, so
// the tests of one program do not see each other.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "career/CareerSeams.h"
#include "career/registerCareerScreens.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Navigation.h"
#include "platform/host/ScriptDriver.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellServices.h"
#include "shell/ShellStart.h"
#include "shell/home/HomeServices.h"
#include "shell/registerShellScreens.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"

namespace gamerun {

struct Options {
    std::string lang = "en";
    platform::DeviceKind device = platform::DeviceKind::Tablet;
    std::string dataDir;  // empty: a fresh folder
    // The screens in the catalogue; empty: the shell's and the career's.
    std::function<void(ScreenCatalogue&)> registerScreens = nullptr;
};

class GameRun {
  public:
    explicit GameRun(Options o = {}) {
        static std::atomic<int> counter{0};
        ownDir_ = o.dataDir.empty();
        dataDir_ = ownDir_ ? (std::filesystem::temp_directory_path() /
                              ("mdv_gamerun_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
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
        if (o.registerScreens) {
            o.registerScreens(ScreenCatalogue::current());
        } else {
            registerShellScreens(ScreenCatalogue::current());
            registerCareerScreens(ScreenCatalogue::current());
        }
        context_ = makeScreenContext(*env_, host_->stage());
        installNavigationProbe();
        root_ = DocumentClass::launch(context_);
        host_->loop().drain();
        driver_ = std::make_unique<platform::ScriptDriver>(*host_, out_);
    }
    ~GameRun() {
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
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Driver commands ("wait 700", "tap introScreen/btnContinue"); the reason when one fails.
    std::string run(const std::string& script) {
        platform::ScriptResult r = driver_->run("test", script);
        return r.exitCode == 0 ? std::string() : r.message;
    }
    Game& game() { return *Game::getInstance(); }
    platform::HeadlessHost& host() { return *host_; }
    // The run's context, which the root and every screen read (tests change its settings).
    ScreenContext& context() { return context_; }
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
    }

    // The career's answers to the seams below it, as main() installs them.
    CareerSeams careerSeams_;
    bool ownDir_ = true;
    std::string dataDir_;
    std::unique_ptr<platform::HeadlessHost> host_;
    std::unique_ptr<platform::AppEnvironment> env_;
    ScreenContext context_;
    std::shared_ptr<DocumentClass> root_;
    std::ostringstream out_;
    std::unique_ptr<platform::ScriptDriver> driver_;
};

}  // namespace gamerun
