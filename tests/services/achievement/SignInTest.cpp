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
#include "support/TestGame.h"

namespace {

class SignInTest : public testgame::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(server.ok());
        server.on("POST", "/submit", fakes::FakeReply::json({{"result", "OK"}}));
        server.on("GET", "/android_devices/add", fakes::FakeReply::text("ok"));
        platform::Settings::current().loadJson(
            {{"servers", {{"contest", server.url("")}, {"pushRegistration", server.url("")}}},
             {"extensions", {{"developerKey", "KEY"}}},
             {"gameServices", {{"clientId", "CLIENT"}}},
             {"push", {{"senderId", "123456789012"}}}});
        GameObj::applySettings();
        app->context().services = &outside;
    }
    void TearDown() override {
        GameTest::TearDown();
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
    app->launch();
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return registrations() == 1; }));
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
    app->host().advance(1000);
    EXPECT_EQ(registrations(), 1u);
    // Out and in again: one more.
    AchievementManager::getInstance().signOut();
    app->host().advance(500);
    EXPECT_FALSE(DocumentClass::GLoggedIn);
    AchievementManager::getInstance().signIn();
    AchievementManager::getInstance().signIn();
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return registrations() == 2; }));
    app->host().advance(1000);
    EXPECT_EQ(registrations(), 2u);
}

// The settings popup's achievements button over the recording game service: the view while
// signed in; after a sign-out (the outside link) the button signs in first and the view follows
// the sign-in.
TEST_F(SignInTest, TheSettingsPopupsAchievementsViewSignInAndSignOut) {
    auto fake = std::make_unique<platform::FakeGameServices>();
    platform::FakeGameServices& service = *fake;
    app->env().extensions().gameServices = std::move(fake);
    app->launch();
    service.send(platform::GameServiceEvent::Ready);
    app->host().advance(100);
    service.signedIn = true;
    service.send(platform::GameServiceEvent::SignInSucceeded);
    app->host().advance(100);
    DocumentClass::netConnectionAvailable = true;
    GameObj::isTutorialShown = true;
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    app->send(NavigationEvent::popup("settingScreen"));
    std::ostringstream out;
    platform::ScriptDriver driver(app->host(), out);
    auto tap = [&] { return driver.run("test", "tap settingScreen/btnAchievement").message; };

    ASSERT_EQ(tap(), "");
    EXPECT_EQ(service.log.count("showAchievements"), 1u);

    ExternalLink::GsignOut();
    EXPECT_TRUE(service.log.contains("signOut"));
    service.signedIn = false;
    service.send(platform::GameServiceEvent::SignedOut);
    app->host().advance(100);
    EXPECT_FALSE(DocumentClass::GLoggedIn);

    ASSERT_EQ(tap(), "");
    EXPECT_TRUE(DocumentClass::achiveClick);
    EXPECT_EQ(service.log.count("signIn"), 2u);
    EXPECT_EQ(service.log.count("showAchievements"), 1u);
    service.signedIn = true;
    service.send(platform::GameServiceEvent::SignInSucceeded);
    app->host().advance(100);
    EXPECT_TRUE(DocumentClass::GLoggedIn);
    EXPECT_EQ(service.log.count("showAchievements"), 2u);
}

}  // namespace
