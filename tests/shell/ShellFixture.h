#pragma once
// The game shell started for real in a headless host, with recording fakes of the outside
// services: one timeline (log) holds the calls of the shell's services, the local notifications
// and the device information, in call order. Tests launch the root, move virtual time and send
// navigation events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "app/registerAllScreens.h"
#include "career/CareerSeams.h"
#include "platform/core/BuildInfo.h"
#include "platform/extensions/Extensions.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Navigation.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellServices.h"
#include "shell/ShellStart.h"
#include "shell/overlay/LoadingOverlay.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

namespace shelltest {

namespace fs = std::filesystem;

// Fakes that write into the shared timeline.
struct TimelineNotifications : platform::FakeLocalNotifications {
    explicit TimelineNotifications(platform::CallLog& t) : timeline(t) {}
    platform::Status schedule(const platform::LocalNotification& n) override {
        timeline.record("schedule " + std::to_string(n.id));
        return FakeLocalNotifications::schedule(n);
    }
    void cancelAll() override {
        timeline.record("cancelAll");
        FakeLocalNotifications::cancelAll();
    }
    platform::CallLog& timeline;
};

struct TimelineDeviceInformation : platform::FakeDeviceInformation {
    explicit TimelineDeviceInformation(platform::CallLog& t) : timeline(t) {}
    void requestModel(std::function<void(const std::string&)> done) override {
        timeline.record("requestModel");
        FakeDeviceInformation::requestModel(std::move(done));
    }
    platform::CallLog& timeline;
};

inline void restoreAllDefaults() {
    GameObj::restoreDefaults();
    DocumentClass::restoreDefaults();
    Game::restoreDefaults();
}

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override { prepare(platform::DeviceKind::Tablet, ""); }

    // Builds the environment (called again by tests that want another device or language).
    void prepare(platform::DeviceKind device, const std::string& lang, const std::string& appDir = "") {
        tearDownGame();
        restoreAllDefaults();
        static std::atomic<int> n{0};
        dir = fs::temp_directory_path() /
              ("mdv_shell_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        fs::remove_all(dir);
        platform::AppConfig config;
        config.headless = true;
        config.appDir = appDir.empty() ? platform::build::kAppDir : appDir;
        config.launch.dataDir = (dir / "data").string();
        config.launch.documentsDir = (dir / "docs").string();
        config.launch.device = device;
        config.launch.lang = lang.empty() ? "en" : lang;
        env.reset();  // its services uninstall themselves; the next set installs itself
        env = std::make_unique<platform::AppEnvironment>(config, &host.stage());
        env->device().setExitHandler([this] { host.requestExit(); });
        extensions.notifications = std::make_unique<TimelineNotifications>(timeline);
        extensions.deviceInformation = std::make_unique<TimelineDeviceInformation>(timeline);
        catalogue.clear();
        registerAllScreens(catalogue);
        context = makeScreenContext(*env, host.stage());
        context.services = &services;
        context.extensions = &extensions;
        context.catalogue = &catalogue;
        installNavigationProbe();
    }

    void launch() {
        root = DocumentClass::launch(context);
        host.loop().drain();
    }

    void tearDownGame() {
        if (root) {
            host.stage().removeChild(root);
            root.reset();
        }
    }

    void TearDown() override {
        tearDownGame();
        platform::NavigationProbe::reset();
        env.reset();
        restoreAllDefaults();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    Game& game() { return *Game::getInstance(); }
    void send(platform::Params params) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(params), true);
        game().dispatchEvent(e);
    }
    void screen(const std::string& id, const std::string& previous = "") {
        send(NavigationEvent::screen(id, previous));
    }
    void popup(const std::string& id, const std::string& label = "") {
        send(NavigationEvent::popup(id, label));
    }
    // The back key as the platform sends it; true when the game took it.
    bool back() { return host.input().backKey(); }
    // Names of the screens and popups on the container, bottom to top.
    std::vector<std::string> live() {
        std::vector<std::string> out;
        for (auto& c : game().children())
            if (auto s = std::dynamic_pointer_cast<Screen>(c)) out.push_back(s->screenId());
        return out;
    }

    fs::path dir;
    CareerSeams careerSeams;
    platform::HeadlessHost host;
    std::unique_ptr<platform::AppEnvironment> env;
    platform::CallLog timeline;
    RecordingShellServices services{timeline};
    platform::Extensions extensions;
    ScreenCatalogue catalogue;
    ScreenContext context;
    std::shared_ptr<DocumentClass> root;
};

}  // namespace shelltest
