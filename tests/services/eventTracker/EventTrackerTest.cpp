// Analytics: what one event carries, the tracker's start with its keys, the platforms and devices
// on which it stays off, and that every seam the lower folders report through reaches the one
// tracker once the services folder is installed.
#include <gtest/gtest.h>

#include "career/rules/CareerServices.h"
#include "platform/extensions/GameServices.h"
#include "services/OutsideFixture.h"
#include "services/OutsideServices.h"
#include "services/eventTracker/TrackerRules.h"

using namespace platform;
using tracker::TrackedEvent;

// Tests the rule that shapes an event, then EventTracker over two recording fakes, one for web
// analytics and one for visits. EventTracker::init() comes first in each case, since it decides
// from the platform, the device and the keys whether events are sent at all. The last test
// installs OutsideServices and calls through the shell, state and career seams, expecting
// everything in the same two logs and in the one achievement manager.
TEST(TrackerRules, TapSendsTheValueEveryOtherActionTheLabel) {
    struct Row {
        const char *category, *action, *label;
        int32_t value;
        TrackedEvent want;
    };
    // The field that is not sent is absent, which differs from empty: "Open Options" keeps its
    // empty label as "", while a tap drops even the label it was given.
    const Row rows[] = {
        {"More Games", "Tap", "", 1, {"More Games", "Tap", std::nullopt, 1}},
        {"More Games", "Tap", "ignored", 5, {"More Games", "Tap", std::nullopt, 5}},
        {"Reminder", "City", "PARIS", 1, {"Reminder", "City", "PARIS", std::nullopt}},
        {"Open Options", "Source", "", 1, {"Open Options", "Source", "", std::nullopt}},
        // Only the exact action "Tap" counts as a tap.
        {"Sound ON", "tap", "x", 1, {"Sound ON", "tap", "x", std::nullopt}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(tracker::eventFor(r.category, r.action, r.label, r.value), r.want)
            << r.category << r.action;
}

class EventTrackerTest : public outsidetest::OutsideFixture {
  protected:
    FakeWebAnalytics& web = extensions.webAnalytics;
    FakeVisitAnalytics& visits = extensions.visitAnalytics;
};

TEST_F(EventTrackerTest, StartsBothServicesWithTheirKeysAndSendsEvents) {
    EventTracker::init();
    EXPECT_EQ(visits.log.calls(), (std::vector<std::string>{"startSession VISITKEY", "setLogEnabled off"}));
    EXPECT_EQ(web.log.calls(), (std::vector<std::string>{"start KEY PROP 1"}));
    // Called without label and value, which then default to an empty label and 1; the log prints
    // the absent label as "-".
    EventTracker::triggerEvent("More Games", "Tap");
    EventTracker::triggerEvent("Reminder", "City", "PARIS");
    EventTracker::logVisitEvent("Share", {{"Source:", "Email Share"}});
    EventTracker::setVisitUserId("1700000000000");
    // The prefix filter leaves out the start call. Exactly two events remain, so the visit event
    // "Share" did not go to the web service as well.
    EXPECT_EQ(callsStartingWith(web.log, "event "),
              (std::vector<std::string>{"event More Games|Tap|-|1", "event Reminder|City|PARIS|-"}));
    EXPECT_TRUE(visits.log.contains("event Share Source:=Email Share"));
    EXPECT_TRUE(visits.log.contains("setUserId 1700000000000"));
}

TEST_F(EventTrackerTest, OffOnTheSimulatorOnAnUnsupportedDeviceAndWithoutItsKeys) {
    DocumentClass::gamePlatform = "simulator";
    EventTracker::init();
    EventTracker::triggerEvent("More Games", "Tap");
    EXPECT_TRUE(web.log.calls().empty());
    EXPECT_TRUE(visits.log.calls().empty());
    // Visits are the shell's to open and close, simulator or not.
    EventTracker::startSession();
    EventTracker::endSession();
    EXPECT_EQ(visits.log.calls(), (std::vector<std::string>{"startSession VISITKEY", "endSession"}));

    DocumentClass::gamePlatform = "android";
    // The platform is a real one again, so the device alone is now what keeps the web service off.
    web.supported = false;
    EventTracker::init();
    EventTracker::triggerEvent("More Games", "Tap");
    EXPECT_TRUE(callsStartingWith(web.log, "event ").empty());
    EXPECT_TRUE(callsStartingWith(web.log, "start ").empty());

    web.supported = true;
    nlohmann::json s = outsidetest::fullSettings();
    // Without any keys both services stay silent, and here even startSession() sends nothing.
    s["analytics"] = nlohmann::json::object();
    useSettings(s);
    visits.log.clear();
    EventTracker::init();
    EventTracker::triggerEvent("More Games", "Tap");
    EventTracker::startSession();
    EventTracker::logVisitEvent("Rate Us");
    // The web log is never cleared in this test, so being empty here covers all three cases at
    // once.
    EXPECT_TRUE(web.log.calls().empty());
    EXPECT_TRUE(visits.log.calls().empty());
}

// The lower folders' seams, installed by OutsideServices: their events reach the tracker and
// their unlocks the achievement manager, whichever one a caller goes through.
TEST_F(EventTrackerTest, EverySeamReachesTheOneTrackerAndTheOneManager) {
    // Has to exist before the current() calls below, which reach the tracker and the manager
    // through what it installs.
    OutsideServices installed;
    ShellServices::current().initTracker();
    ShellServices::current().triggerEvent("Start Game", "Tap", "", 1);
    StateServices::current().triggerEvent("New Users", "Tap");
    StateServices::current().triggerEvent("Rate to Unlock - Popup", "Source", "Home Screen");
    ShellServices::current().visitEvent("Tutorial", {});
    // Calls from the shell and from the state layer appear in one log in the order they were made,
    // which shows that they share a tracker.
    EXPECT_EQ(callsStartingWith(web.log, "event "),
              (std::vector<std::string>{"event Start Game|Tap|-|1", "event New Users|Tap|-|1",
                                        "event Rate to Unlock - Popup|Source|Home Screen|-"}));
    EXPECT_TRUE(visits.log.contains("event Tutorial"));

    FakeGameServices& service = extensions.gameServices;
    ShellServices::current().initAchievements("android");
    service.send(GameServiceEvent::Ready);
    loop.drain();
    // The flag is set before the event goes out, so the service already agrees if it is asked
    // while the event is handled.
    service.signedIn = true;
    service.send(GameServiceEvent::SignInSucceeded);
    loop.drain();
    EXPECT_TRUE(ShellServices::current().isSignIn());
    EXPECT_EQ(ShellServices::current().playerID(), "fake-player");
    // The number picks the achievement: 1 and 8 come out as id-1 and id-8, whichever seam they
    // went through.
    career::CareerServices::current().unlock("MDV_COMPLETE_FIRST_CUST", 1);
    ShellServices::current().unlockAchievement("MDV_HINT_USED", 8);
    EXPECT_EQ(callsStartingWith(service.log, "unlock "),
              (std::vector<std::string>{"unlock id-1", "unlock id-8"}));
    // The state layer's view of the table is the manager's.
    EXPECT_TRUE(achievement::isUnlocked(StateServices::current().achievementArr(), 8));
    // Compares with the manager's own shared data, so a separate store in the state layer would
    // not pass.
    EXPECT_EQ(StateServices::current().achievementStore(), AchievementManager::achievementSharedData());
}
