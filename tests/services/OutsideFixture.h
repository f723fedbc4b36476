#pragma once
// The platform of a run for the outside-service modules, with fakes and no screens: a
// virtual-clock loop, stores in a fresh folder, settings with every key and id set, the recording
// extensions, and every static of the modules and of the game state back to its start before and
// after each test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/resetGameStatics.h"
#include "fakes/TestClock.h"
#include "fakes/TestFiles.h"
#include "platform/core/Settings.h"
#include "platform/extensions/Extensions.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Store.h"
#include "services/achievement/AchievementManager.h"
#include "services/adHelper/PLMAdHelper.h"
#include "services/eventTracker/EventTracker.h"
#include "services/push/AndroidPNSHelper.h"
#include "shell/DocumentClass.h"
#include "state/GameObj.h"

namespace outsidetest {

inline nlohmann::json fullSettings() {
    // Each achievement's service id is "id-" and its number (number 5 carries none).
    nlohmann::json ids = nlohmann::json::object();
    int n = 1;
    for (auto name : platform::setting::kAchievementNames) {
        if (n == 5) ++n;
        ids[std::string(name)] = "id-" + std::to_string(n++);
    }
    return {{"extensions", {{"developerKey", "KEY"}}},
            {"analytics", {{"webPropertyId", "PROP"}, {"visitKey", "VISITKEY"}}},
            {"gameServices", {{"clientId", "CLIENT"}, {"achievements", ids}}},
            {"push", {{"senderId", "123456789012"}}}};
}

class OutsideFixture : public ::testing::Test {
  protected:
    OutsideFixture() {
        settings.loadJson(fullSettings());
        extensions.install();
        restoreAll();
    }
    ~OutsideFixture() override { restoreAll(); }

    // Settings of the run replaced (GameObj's copies of the keys follow).
    void useSettings(nlohmann::json json) {
        settings.loadJson(std::move(json));
        GameObj::applySettings();
    }
    // The calls of a fake that begin with prefix.
    static std::vector<std::string> callsStartingWith(const platform::CallLog& log,
                                                      const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& c : log.calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    fakes::TempDir temp{"outside"};
    platform::Loop loop{fakes::testClock()};
    platform::Loop::Scope loopScope{loop};
    platform::Stores stores{temp.str()};
    platform::Stores::Scope storesScope{stores};
    platform::Settings settings;
    platform::Settings::Scope settingsScope{settings};
    platform::FakeExtensions extensions;

  private:
    static void restoreAll() { resetGameStatics(); }
};

}  // namespace outsidetest
