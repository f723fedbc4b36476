// The sign-in in a started game: the stand-in game service signs in as the settings' local
// player at start, which registers the player on the contest server once the push token is
// there; a sign-out and a sign-in again register once more, never twice.
#include <optional>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "platform/core/Settings.h"
#include "platform/extensions/GameServices.h"
#include "platform/host/ScriptDriver.h"
#include "services/OutsideServices.h"
#include "services/achievement/AchievementManager.h"
#include "services/eventTracker/EventTracker.h"
#include "services/externalLink/ExternalLink.h"
#include "services/push/AndroidPNSHelper.h"
#include "shell/ShellFixture.h"

namespace {

class SignInTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(server.ok());
        server.on("POST", "/submit", fakes::FakeReply::json({{"result", "OK"}}));
        server.on("GET", "/android_devices/add", fakes::FakeReply::text("ok"));
        platform::Settings::current().loadJson(
            {{"servers", {{"contest", server.url("")}, {"pushRegistration", server.url("")}}},
             {"extensions", {{"developerKey", "KEY"}}},
             {"gameServices", {{"clientId", "CLIENT"}}},
             {"push", {{"senderId", "123456789012"}}}});
        GameObj::applySettings();
        context.services = &outside;
    }
    void TearDown() override {
        AchievementManager::restoreDefaults();
        AndroidPNSHelper::restoreDefaults();
        EventTracker::restoreDefaults();
        ShellFixture::TearDown();
        platform::Settings::current().loadJson(nlohmann::json::object());
    }
    size_t registrations() const {
        size_t n = 0;
        for (const auto& r : server.requests())
            n += r.path == "/submit" && r.formValue("contestMode") == "register";
        return n;
    }

    fakes::FakeHttpServer server;
    OutsideShellServices outside;
};

TEST_F(SignInTest, OneRegistrationPostForEachSignIn) {
    launch();
    ASSERT_TRUE(fakes::runUntil(host.loop(), [&] { return registrations() == 1; }));
    EXPECT_TRUE(DocumentClass::GLoggedIn);
    EXPECT_EQ(DocumentClass::googlePlayerId, "local-player");
    std::optional<fakes::RecordedRequest> reg;
    for (const auto& r : server.requests())
        if (r.path == "/submit") reg = r;
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->formValue("registration_id"), AndroidPNSHelper::getInstance().regId);
    EXPECT_EQ(reg->formValue("googleName"), "Player");
    // Asked again while signed in: the service has its player already, nothing more is sent.
    AchievementManager::getInstance().signIn();
    host.advance(1000);
    EXPECT_EQ(registrations(), 1u);
    // Out and in again: one more.
    AchievementManager::getInstance().signOut();
    host.advance(500);
    EXPECT_FALSE(DocumentClass::GLoggedIn);
    AchievementManager::getInstance().signIn();
    AchievementManager::getInstance().signIn();
    ASSERT_TRUE(fakes::runUntil(host.loop(), [&] { return registrations() == 2; }));
    host.advance(1000);
    EXPECT_EQ(registrations(), 2u);
}

// The settings popup's achievements button over the recording game service: the view while
// signed in; after a sign-out (the outside link) the button signs in first and the view follows
// the sign-in.
TEST_F(SignInTest, TheSettingsPopupsAchievementsViewSignInAndSignOut) {
    auto fake = std::make_unique<platform::FakeGameServices>();
    platform::FakeGameServices& service = *fake;
    env->extensions().gameServices = std::move(fake);
    launch();
    service.send(platform::GameServiceEvent::Ready);
    host.advance(100);
    service.signedIn = true;
    service.send(platform::GameServiceEvent::SignInSucceeded);
    host.advance(100);
    DocumentClass::netConnectionAvailable = true;
    GameObj::isTutorialShown = true;
    screen("challengeScreen", "introScreen");
    popup("settingScreen");
    std::ostringstream out;
    platform::ScriptDriver driver(host, out);
    auto tap = [&] { return driver.run("test", "tap settingScreen/btnAchievement").message; };

    ASSERT_EQ(tap(), "");
    EXPECT_EQ(service.log.count("showAchievements"), 1u);

    ExternalLink::GsignOut();
    EXPECT_TRUE(service.log.contains("signOut"));
    service.signedIn = false;
    service.send(platform::GameServiceEvent::SignedOut);
    host.advance(100);
    EXPECT_FALSE(DocumentClass::GLoggedIn);

    ASSERT_EQ(tap(), "");
    EXPECT_TRUE(DocumentClass::achiveClick);
    EXPECT_EQ(service.log.count("signIn"), 2u);
    EXPECT_EQ(service.log.count("showAchievements"), 1u);
    service.signedIn = true;
    service.send(platform::GameServiceEvent::SignInSucceeded);
    host.advance(100);
    EXPECT_TRUE(DocumentClass::GLoggedIn);
    EXPECT_EQ(service.log.count("showAchievements"), 2u);
}

}  // namespace
