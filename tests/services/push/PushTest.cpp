// The push registration: the address that reports a token (first run, later run, values that
// need encoding), what a launch argument and a notification may do, and AndroidPNSHelper against
// a loopback push-registration server with the recording push fake.
#include <gtest/gtest.h>

#include <memory>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "services/OutsideFixture.h"
#include "services/push/ApplePNSHelper.h"
#include "services/push/PushRules.h"

using namespace platform;

TEST(PushRules, TheRegistrationAddress) {
    struct Row {
        const char* token;
        const char* last;
        const char* version;
        const char* want;
    };
    const Row rows[] = {
        // First run: the question mark directly followed by an ampersand, no old token.
        {"T1", "", "2.2",
         "https://push.example/android_devices/"
         "add?&registration_id=T1&app_id=54&app_version=2.2&apns_env=production"},
        // A later run with the same token reports it as the old one too.
        {"T1", "T1", "2.2",
         "https://push.example/android_devices/add?&registration_id=T1&old_registration_id=T1&app_id=54&"
         "app_version=2.2&apns_env=production"},
        // Values cannot add keys: each one is percent-encoded.
        {"a b&c=d", "x/y?", "2.2 beta",
         "https://push.example/android_devices/"
         "add?&registration_id=a%20b%26c%3Dd&old_registration_id=x%2Fy%3F&"
         "app_id=54&app_version=2.2%20beta&apns_env=production"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(
            push::registrationUrl("https://push.example", r.token, r.last, "54", r.version, "production"),
            r.want);
}

TEST(PushRules, WhatALaunchArgumentAsksFor) {
    struct Row {
        const char* argument;
        bool parsed;
        std::optional<std::string> badge, url;
        bool refused;
    };
    const Row rows[] = {
        {R"({"badge":"3","open_url":""})", true, "3", std::nullopt, false},
        {R"({"badge":4,"open_url":"https://maker.example/news?id=1"})", true, "4",
         "https://maker.example/news?id=1", false},
        {R"({"open_url":"HTTP://maker.example/"})", true, std::nullopt, "HTTP://maker.example/", false},
        {R"({"badge":"","open_url":"javascript:history.back"})", true, std::nullopt, std::nullopt, true},
        {R"({"open_url":"file:///etc/passwd"})", true, std::nullopt, std::nullopt, true},
        {R"({"open_url":"https://"})", true, std::nullopt, std::nullopt, true},
        {"not json", false, std::nullopt, std::nullopt, false},
        {R"(["badge","3"])", false, std::nullopt, std::nullopt, false},
    };
    for (const Row& r : rows) {
        push::LaunchRequest got = push::launchRequest(r.argument);
        EXPECT_EQ(got.parsed, r.parsed) << r.argument;
        EXPECT_EQ(got.badge, r.badge) << r.argument;
        EXPECT_EQ(got.url, r.url) << r.argument;
        EXPECT_EQ(got.urlRefused, r.refused) << r.argument;
    }
    EXPECT_EQ(push::badgeOf({{"badge", 12}}), "12");
    EXPECT_EQ(push::badgeOf({{"alert", "hi"}}), std::nullopt);
}

class PushHelperTest : public outsidetest::OutsideFixture {
  protected:
    PushHelperTest() {
        EXPECT_TRUE(server.ok());
        server.on("GET", "/android_devices/add", fakes::FakeReply::text("ok"));
        nlohmann::json s = outsidetest::fullSettings();
        s["servers"]["pushRegistration"] = server.url("/");
        useSettings(s);
    }
    // A start of the game: the device with its launch arguments, the registration begun.
    void startRun(std::vector<std::string> launchArgs = {}) {
        AndroidPNSHelper::restoreDefaults();
        deviceScope.reset();
        LaunchOptions o;
        o.launchArgs = std::move(launchArgs);
        device = std::make_unique<Device>(o, std::make_unique<RecordingUrlOpener>(temp / "opened-urls.log"));
        deviceScope.emplace(*device);
        AndroidPNSHelper::getInstance().initPNS("54", "2.2", "production");
        loop.drain();
    }
    void token(const std::string& t) {
        extensions.push.sendToken(t);
        loop.drain();
    }
    std::string storedRegId() {
        Stores reread(temp.str());
        const StoreValue* v = reread.open("gcmSO").get("regId");
        return v ? v->textOr("") : "(none)";
    }

    fakes::FakeHttpServer server;
    HttpClient http{loop};
    HttpClient::Scope httpScope{http};
    std::unique_ptr<Device> device;
    std::optional<Device::Scope> deviceScope;

    ~PushHelperTest() override {
        AndroidPNSHelper::restoreDefaults();
        deviceScope.reset();
    }
};

TEST_F(PushHelperTest, ATokenIsReportedOnTheFirstRunAndAgainAsTheOldOneOnTheNext) {
    startRun();
    EXPECT_EQ(extensions.push.log.calls(), (std::vector<std::string>{"register 123456789012"}));
    AndroidPNSHelper& pns = AndroidPNSHelper::getInstance();
    EXPECT_EQ(pns.regId, "");
    token("tok 1");
    EXPECT_EQ(pns.regId, "tok 1");
    EXPECT_EQ(pns.lastregId, "");
    EXPECT_EQ(storedRegId(), "tok 1");
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requests().size() == 1; }));
    EXPECT_EQ(server.requests()[0].target,
              "/android_devices/add?&registration_id=tok%201&app_id=54&app_version=2.2&apns_env=production");

    startRun();
    token("tok 1");
    EXPECT_EQ(pns.lastregId, "tok 1");
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.requests()[1].param("old_registration_id"), "tok 1");
    EXPECT_EQ(server.requests()[1].param("registration_id"), "tok 1");
}

TEST_F(PushHelperTest, WithoutASenderIdOrAServerNothingIsReported) {
    nlohmann::json s = outsidetest::fullSettings();
    s["servers"]["pushRegistration"] = server.url("/");
    s["push"]["senderId"] = "";
    useSettings(s);
    startRun();
    EXPECT_TRUE(extensions.push.log.calls().empty());
    token("tok");
    EXPECT_EQ(AndroidPNSHelper::getInstance().regId, "");

    s["push"]["senderId"] = "123456789012";
    s["servers"].erase("pushRegistration");
    useSettings(s);
    startRun();
    token("tok");
    EXPECT_EQ(AndroidPNSHelper::getInstance().regId, "tok");
    EXPECT_EQ(storedRegId(), "(none)");
    loop.runFor(500);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PushHelperTest, BadgesFromNotificationsAndLaunches) {
    AndroidPNSHelper& pns = AndroidPNSHelper::getInstance();
    // A launch with badge "3" and an empty address keeps the badge and opens nothing.
    startRun({R"({"badge":"3","open_url":""})"});
    EXPECT_EQ(pns.getBadge(), "3");
    // A notification without a badge leaves it; one with a badge replaces it.
    extensions.push.sendNotification({{"alert", "hello"}});
    loop.drain();
    EXPECT_EQ(pns.getBadge(), "3");
    extensions.push.sendNotification({{"badge", 7}});
    loop.drain();
    EXPECT_EQ(pns.getBadge(), "7");
    // A launch argument that is not JSON changes nothing; only web addresses are opened.
    startRun({"{badge: 9"});
    EXPECT_EQ(pns.getBadge(), "7");
    startRun({R"({"open_url":"javascript:history.back"})"});
    startRun({R"({"open_url":"https://maker.example/news"})"});
    EXPECT_EQ(fakes::readFile(temp / "opened-urls.log"), "https://maker.example/news\n");
    // The home screen's badge is another store's: cleared, it gives nothing.
    ApplePNSHelper& apple = ApplePNSHelper::getInstance();
    apple.setBadge("2");
    EXPECT_EQ(apple.getBadge(), "2");
    apple.resetBadge();
    EXPECT_EQ(apple.getBadge(), std::nullopt);
    EXPECT_EQ(pns.getBadge(), "7");
}
