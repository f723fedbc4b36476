/*
 * Exercises the desktop and fake implementations of the extension interfaces: adverts,
 * notifications, push, game services, analytics and device information. Time stands still until a
 * test runs the loop, so a test first acts, then checks that nothing has been reported yet, then
 * advances the loop by the extension's own delay and compares what arrived. Listeners append event
 * names to a local vector, which makes both the order and the number of notices checkable. The
 * desktop stores write into a temporary directory owned by the fixture, and tests read those files
 * back or open them with a second object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes/TestClock.h"
#include "fakes/TestFiles.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/extensions/Extensions.h"
#include "platform/loop/Loop.h"

using namespace platform;
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Wall time at which the test clock starts. Expected timestamps are built from it, such as
// kStartWallMs + 5000 after the loop has run for 5000 ms.
constexpr int64_t kStartWallMs = fakes::kClockStartMs;

// The order of the members matters: dir is read from temp, and loopInstalled refers to loop, so
// each must follow what it uses. Destruction runs the other way, so the scope ends before its loop
// does, and the directory goes last.
struct ExtensionsFixture : ::testing::Test {
    fakes::TempDir temp{"ext"};
    const std::string dir = temp.str();
    Loop loop{fakes::testClock()};
    Loop::Scope loopInstalled{loop};
    std::string slurp(const std::string& rel) { return fakes::readFile(dir + "/" + rel); }
};

// Keeps what is on the overlay at this moment, keyed by placement id. Presenting an id again
// overwrites its entry, so a banner that moves still counts as one placement.
struct RecordingPresenter : AdOverlayPresenter {
    std::map<uint64_t, AdPlacement> onScreen;
    int presents = 0;
    void present(const AdPlacement& p) override {
        onScreen[p.id] = p;
        ++presents;
    }
    void dismiss(uint64_t id) override { onScreen.erase(id); }
};

// The listener holds a reference to events, not a copy, so the vector must be alive whenever the
// loop can still deliver a notice from this advert.
std::vector<std::string>* recordInto(Advert& advert, std::vector<std::string>& events) {
    advert.listeners().add([&events](AdEvent e) { events.push_back(adEventName(e)); });
    return &events;
}

}  // namespace

TEST_F(ExtensionsFixture, DesktopBannerLoadsLaterShowsWherePlacedAndRefreshes) {
    RecordingPresenter presenter;
    DesktopAdMediation ads(1536, 2048, 264, &presenter);
    auto banner = ads.create(AdKind::Banner, "0123456789abcdef0123456789abcdef");
    std::vector<std::string> events;
    recordInto(*banner, events);

    EXPECT_EQ(banner->creativeSize(), AdSize{});
    banner->load();
    banner->load();  // a second load while loading changes nothing
    EXPECT_TRUE(banner->isLoading());
    banner->show();  // wanted before the creative is there: appears once loaded
    EXPECT_TRUE(presenter.onScreen.empty());
    loop.runFor(DesktopAdMediation::kLoadDelayMs);
    // Two calls of load() gave a single notice, so the second did not queue another request.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(banner->isReady());
    // The size scales by dpi / 160: 320 * 264 / 160 = 528, and 50 * 264 / 160 = 82.5, which is
    // rounded up to 83.
    EXPECT_EQ(banner->creativeSize(), (AdSize{528, 83}));  // 320 x 50 at 264 dpi
    // This has to stop the test on failure, because the next line dereferences begin().
    ASSERT_EQ(presenter.onScreen.size(), 1u);
    // A reference into the map, valid only while the entry exists. remove() below erases the
    // entry, so shown must not be used after that.
    const AdPlacement& shown = presenter.onScreen.begin()->second;
    EXPECT_EQ(shown.width, 528);
    EXPECT_EQ(shown.label.find("0123456789abcdef"), std::string::npos);  // unit ids are never shown

    // Centres the banner: (1536 - 528) / 2 = 504. The presenter gets the new position at once,
    // without the loop running.
    banner->setPosition((1536 - 528) / 2, 0);
    EXPECT_EQ(presenter.onScreen.begin()->second.x, 504);

    banner->setAutoRefresh(true);
    // A refresh is reported like a load, so one full interval adds a second "loaded".
    loop.runFor(DesktopAdMediation::kRefreshMs);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded"}));
    banner->remove();
    EXPECT_TRUE(presenter.onScreen.empty());
    // Auto refresh is still switched on here; being off the screen is what holds it back.
    loop.runFor(DesktopAdMediation::kRefreshMs);  // not shown: no refresh
    banner->setAutoRefresh(false);
    // The creative loaded earlier is still usable, so the banner returns without another load().
    // With refresh off, three intervals add no notice and the count stays at 2.
    banner->show();
    loop.runFor(3 * DesktopAdMediation::kRefreshMs);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(presenter.onScreen.size(), 1u);
}

TEST_F(ExtensionsFixture, DesktopInterstitialClosesOnClickAndExpiresUnused) {
    RecordingPresenter presenter;
    DesktopAdMediation ads(1080, 1920, 420, &presenter);
    auto inter = ads.create(AdKind::Interstitial, "unit");
    std::vector<std::string> events;
    recordInto(*inter, events);

    // Unlike a banner's early show(), this one is not remembered: once loaded, the advert waits as
    // ready until show() is called again.
    inter->show();  // nothing ready: nothing happens
    EXPECT_TRUE(presenter.onScreen.empty());
    inter->load();
    loop.runFor(DesktopAdMediation::kLoadDelayMs);
    ASSERT_TRUE(inter->isReady());
    inter->show();
    // Showing uses up the creative, so another load() is needed before the next show.
    EXPECT_FALSE(inter->isReady());
    ASSERT_EQ(presenter.onScreen.size(), 1u);
    // A copy, not a reference as in the banner test: the click leads to the entry being erased
    // from onScreen, and the callback has to outlive that.
    AdPlacement p = presenter.onScreen.begin()->second;
    EXPECT_EQ(p.width, 1080);
    EXPECT_EQ(p.height, 1920);
    p.click();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));  // notices come on the loop
    loop.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "clicked", "closed"}));
    EXPECT_TRUE(presenter.onScreen.empty());
    EXPECT_FALSE(inter->isShown());

    inter->load();
    // The delays are added so that the creative first arrives and then stays unshown for the whole
    // expiry time.
    loop.runFor(DesktopAdMediation::kLoadDelayMs + DesktopAdMediation::kExpireMs);
    EXPECT_EQ(events.back(), "expired");
    EXPECT_FALSE(inter->isReady());
}

TEST_F(ExtensionsFixture, DesktopAdvertWithoutUnitFailsAndAGoneAdvertIsQuiet) {
    // There is no presenter here; neither advert in this test is shown.
    DesktopAdMediation ads(1536, 2048, 264, nullptr);
    auto rect = ads.create(AdKind::MediumRectangle, "");
    std::vector<std::string> events;
    recordInto(*rect, events);
    rect->load();
    // A failure takes the same route as a success: it is reported on the loop after the load
    // delay, and it also ends the loading state.
    loop.runFor(DesktopAdMediation::kLoadDelayMs);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    EXPECT_FALSE(rect->isReady());
    EXPECT_FALSE(rect->isLoading());

    auto banner = ads.create(AdKind::Banner, "unit");
    banner->listeners().add([](AdEvent) { ADD_FAILURE() << "notice from a destroyed advert"; });
    banner->setAutoRefresh(true);
    banner->load();
    // Destroyed with a load pending and auto refresh on. Running the loop for two refresh
    // intervals gives any timer left behind the chance to reach the listener, which would fail the
    // test.
    banner.reset();
    loop.runFor(2 * DesktopAdMediation::kRefreshMs);
}

TEST_F(ExtensionsFixture, DesktopNotificationsPersistAcrossRunsAndReplaceById) {
    const std::string file = dir + "/notifications.json";
    json payload = {{"coins", 0}, {"name", "MDV"}, {"type", "48_HOURS"}};
    {
        // The inner scope destroys this store before the next one opens the same file, so whatever
        // the second one knows must have come from disk.
        DesktopLocalNotifications n(file);
        ASSERT_TRUE(
            n.schedule({100, kStartWallMs + 172'800'000, "Modivane", "first", "Play now", payload}).ok());
        ASSERT_TRUE(
            n.schedule({200, kStartWallMs + 259'200'000, "Modivane", "second", "Play now", payload}).ok());
        // Id 100 again, so this takes the place of the first entry instead of adding one.
        ASSERT_TRUE(n.schedule({100, kStartWallMs + 1000, "Modivane", "replaced", "Play now", payload}).ok());
        // The smallest int is written as a subtraction because 2147483648 does not fit an int
        // literal. Together with the largest id below, it checks that both ends of the range
        // survive the trip through JSON.
        ASSERT_TRUE(n.schedule({-2147483647 - 1, 1, "t", "min id", "a", json::object()}).ok());
        ASSERT_TRUE(n.schedule({2147483647, 2, "t", "max id", "a", json::object()}).ok());
        n.cancel(200);
        n.cancel(12345);  // not pending: nothing
    }
    DesktopLocalNotifications again(file);
    auto pending = again.pending();
    // Five calls leave three entries: 100 was replaced and 200 cancelled. They come back in order
    // of id, not of time; by time, the largest id (timeMs 2) would precede id 100.
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].id, -2147483647 - 1);
    EXPECT_EQ(pending[1].id, 100);
    EXPECT_EQ(pending[1].text, "replaced");
    EXPECT_EQ(pending[1].payload, payload);
    EXPECT_EQ(pending[2].id, 2147483647);
    again.cancelAll();
    // A fresh store reads the file again, which shows that cancelAll() reached the disk and not
    // just memory.
    EXPECT_TRUE(DesktopLocalNotifications(file).pending().empty());

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next store opens it. It is valid JSON, but the id 5000000000 is above the int maximum of
    // 2147483647, and the store then starts empty.
    std::ofstream(file)
        << R"({"version":1,"notifications":[{"id":5000000000,"timeMs":1,"title":"","text":"","action":""}]})";
    DesktopLocalNotifications corrupt(file);
    EXPECT_TRUE(corrupt.pending().empty());
    EXPECT_TRUE(fs::exists(file + ".corrupt"));
}

TEST_F(ExtensionsFixture, DesktopPushIssuesAStableTokenPerSenderAndDevice) {
    // Builds a new push object for each call and returns the first token it delivers, or "none".
    // Equal results therefore come from equal inputs, not from state kept in an object.
    auto tokenOf = [&](const std::string& seed, const std::string& sender) {
        DesktopRemotePush push(seed);
        std::vector<std::string> tokens;
        push.tokenListeners().add([&](const std::string& t) { tokens.push_back(t); });
        push.registerForPush(sender);
        EXPECT_TRUE(tokens.empty());
        loop.runFor(DesktopRemotePush::kTokenDelayMs);
        return tokens.empty() ? std::string("none") : tokens.at(0);
    };
    std::string t = tokenOf(dir, "123456789012");
    EXPECT_TRUE(t.starts_with("desktop-")) << t;
    EXPECT_EQ(tokenOf(dir, "123456789012"), t);
    EXPECT_NE(tokenOf(dir + "/other", "123456789012"), t);
    EXPECT_EQ(tokenOf(dir, ""), "none");
}

TEST_F(ExtensionsFixture, DesktopGameServicesSignInWithTheLocalPlayerFromSettings) {
    Settings settings;
    settings.loadJson(
        json::parse(R"({"gameServices":{"localPlayer":{"id":"p-42","name":"Ada"},"signInFails":false}})"));
    Device device(LaunchOptions{}, nullptr);
    Extensions ext = makeDesktopExtensions(settings, device, dir, nullptr);
    GameServices& gs = *ext.gameServices;
    std::vector<std::string> events;
    gs.listeners().add([&](GameServiceEvent e) { events.push_back(gameServiceEventName(e)); });

    gs.init("developer-key", "client-id");
    loop.runFor(DesktopGameServices::kDelayMs);
    // The check of unlocked() further down shows the drop: it holds ach-2 alone, so ach-1 was not
    // kept for after the sign-in.
    gs.unlock("ach-1");  // signed out: dropped
    gs.signIn();
    loop.runFor(DesktopGameServices::kDelayMs);
    EXPECT_TRUE(gs.isSignedIn());
    EXPECT_EQ(gs.player(), (GamePlayer{"p-42", "Ada", ""}));
    gs.unlock("ach-2");
    gs.unlock("ach-2");
    // The cast relies on makeDesktopExtensions having created a DesktopGameServices. Unlocking
    // ach-2 twice leaves one entry.
    EXPECT_EQ(static_cast<DesktopGameServices&>(gs).unlocked(), (std::set<std::string>{"ach-2"}));
    gs.signOut();
    loop.runFor(DesktopGameServices::kDelayMs);
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "signInSucceeded", "signedOut"}));
    EXPECT_FALSE(gs.isSignedIn());
    EXPECT_EQ(gs.player(), GamePlayer{});

    settings.loadJson(
        json::parse(R"({"gameServices":{"localPlayer":{"id":"p-42","name":"Ada"},"signInFails":true}})"));
    // Built after the settings were reloaded, so that this second set signs in with signInFails
    // on.
    Extensions failing = makeDesktopExtensions(settings, device, dir, nullptr);
    std::vector<std::string> failEvents;
    failing.gameServices->listeners().add(
        [&](GameServiceEvent e) { failEvents.push_back(gameServiceEventName(e)); });
    failing.gameServices->init("", "");
    // Called without waiting for "ready". One delay covers both steps, and the notices still come
    // in the order of the calls.
    failing.gameServices->signIn();
    loop.runFor(DesktopGameServices::kDelayMs);
    EXPECT_EQ(failEvents, (std::vector<std::string>{"ready", "signInFailed"}));
    EXPECT_FALSE(failing.gameServices->isSignedIn());
}

TEST_F(ExtensionsFixture, DesktopAnalyticsAppendsJsonLinesWithoutKeys) {
    Settings settings;
    Device device(LaunchOptions{}, nullptr);
    Extensions ext = makeDesktopExtensions(settings, device, dir, nullptr);
    ext.webAnalytics->sendEvent("Before", "Tap", std::nullopt, 1);  // no tracker yet: dropped
    ext.visitAnalytics->startSession("VISITKEY0123456789AB");
    ASSERT_TRUE(ext.webAnalytics->start("DEVKEY-secret", "PROPERTY-secret", 1));
    loop.runFor(5000);
    ext.webAnalytics->sendEvent("More Games", "Tap", std::nullopt, 1);
    ext.webAnalytics->sendEvent("Reminder", "City", "PARIS", std::nullopt);
    ext.visitAnalytics->logEvent("Share", {{"Source:", "Email Share"}});
    ext.visitAnalytics->endSession();

    // The log is read while ext is still alive, so every line must already be written out when its
    // call returns.
    std::string text = slurp("analytics.log");
    for (const char* secret : {"VISITKEY", "DEVKEY", "PROPERTY", "Before"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    std::vector<json> lines;
    std::istringstream in(text);
    // Each line has to be a complete JSON document by itself; parse() throws on anything else and
    // so fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    // Two starts, three events and one endSession make six; the dropped "Before" event has no
    // line.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["call"], "startSession");
    EXPECT_EQ(lines[2]["timeMs"], kStartWallMs + 5000);
    EXPECT_EQ(lines[2]["category"], "More Games");
    EXPECT_EQ(lines[2]["value"], 1);
    // An argument given as std::nullopt leaves its key out altogether instead of writing null.
    EXPECT_FALSE(lines[2].contains("label"));
    EXPECT_EQ(lines[3]["label"], "PARIS");
    EXPECT_FALSE(lines[3].contains("value"));
    EXPECT_EQ(lines[4]["params"]["Source:"], "Email Share");
    EXPECT_EQ(lines[5]["call"], "endSession");
}

TEST_F(ExtensionsFixture, DesktopDeviceInformationAnswersOnTheLoop) {
    Device device(LaunchOptions{}, nullptr);
    Settings settings;
    Extensions ext = makeDesktopExtensions(settings, device, dir, nullptr);
    std::string model;
    ext.deviceInformation->requestModel([&](const std::string& m) { model = m; });
    // The callback has not run yet: the answer is queued, even though the device profile is
    // already at hand.
    EXPECT_EQ(model, "");
    loop.drain();
    EXPECT_EQ(model, device.profile().model);
}

TEST_F(ExtensionsFixture, FakesRecordCallsAndDeliverTheirNoticesOnTheLoop) {
    FakeExtensions fakes;
    fakes.install();
    // The rest of the test goes through Extensions::current(), so it must stop here if the fakes
    // are not the installed ones.
    ASSERT_EQ(&Extensions::current(), &fakes.extensions());
    Extensions& ext = Extensions::current();

    ext.adverts->start();
    auto inter = ext.adverts->create(AdKind::Interstitial, "tab-inter");
    inter->load();
    std::vector<std::string> events;
    recordInto(*inter, events);
    // fire() changes the advert's state at once, while its notice waits for the loop. That is why
    // isLoading() is already false and events is still empty.
    fakes.adverts.advert(AdKind::Interstitial)->fire(AdEvent::Loaded);
    EXPECT_FALSE(inter->isLoading());
    EXPECT_TRUE(events.empty());
    loop.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    inter->show();
    EXPECT_EQ(fakes.adverts.log.calls(),
              (std::vector<std::string>{"start", "create interstitial tab-inter", "interstitial.load",
                                        "interstitial.show"}));

    ext.notifications->cancelAll();
    EXPECT_TRUE(ext.notifications->schedule({100, 1, "Modivane", "t", "Play now", json::object()}).ok());
    EXPECT_EQ(fakes.notifications.log.calls(), (std::vector<std::string>{"cancelAll", "schedule 100"}));
    EXPECT_EQ(fakes.notifications.pending.count(100), 1u);

    std::string token;
    ext.push->tokenListeners().add([&](const std::string& t) { token = t; });
    ext.push->registerForPush("sender");
    fakes.push.sendToken("T");
    loop.drain();
    EXPECT_EQ(token, "T");
    EXPECT_TRUE(fakes.push.log.contains("register sender"));

    ext.webAnalytics->sendEvent("Reminder", "City", "PARIS", std::nullopt);
    ext.visitAnalytics->logEvent("Share", {{"Source:", "Email Share"}});
    // The log joins the arguments with bars and writes "-" for an absent value.
    EXPECT_TRUE(fakes.webAnalytics.log.contains("event Reminder|City|PARIS|-"));
    EXPECT_TRUE(fakes.visitAnalytics.log.contains("event Share Source:=Email Share"));
}
