// The start-up order, as the recording fakes see it, and the teaser's hand-over to the home
// screen.
#include "platform/core/BuildInfo.h"
#include "support/TestGame.h"

using namespace testgame;

namespace {

// Besides the calls, notes what had happened by the time of two of them.
struct SnapshotServices : RecordingShellServices {
    using RecordingShellServices::RecordingShellServices;
    void initTracker() override {
        RecordingShellServices::initTracker();
        log.record(
            std::string("  stores ") + (DocumentClass::sharedObjectData ? "open" : "closed") + ", probe " +
            (DocumentClass::getInstance() && DocumentClass::getInstance()->probe() ? "started" : "none") +
            ", bottomY " + std::to_string(int(DocumentClass::bottomY)) + ", database " +
            (DocumentClass::sqlConn ? "open" : "closed") + ", saved game " +
            (DocumentClass::USERID == 0 ? "not loaded" : "loaded"));
    }
    void initPNS(const std::string& a, const std::string& v, const std::string& e) override {
        RecordingShellServices::initPNS(a, v, e);
        log.record("  version label " + DocumentClass::_versionLabel + ", teaser " +
                   DocumentClass::CurrentScreen);
    }
};

}  // namespace

// The shell started on a fresh folder, not launched yet.
class StartupTest : public GameTest {};

TEST_F(StartupTest, StartUpStepsRunInTheirOrder) {
    SnapshotServices recording(app->timeline);
    app->context().services = &recording;
    app->launch();
    const std::vector<std::string> expected = {
        std::string("initPNS 54 ") + platform::build::kVersionLabel + " production",
        // The container has opened the teaser before the first step; the version comes in step 3.
        "  version label 2.1, teaser teaser",
        "initAdHelper false " + GameObj::_AndroidfreqURL + " 1536 2048 false",
        "hideBanner",
        "EventTracker.init",
        "  stores open, probe started, bottomY 1024, database open, saved game not loaded",
        "cancelAll",
        "schedule 100",
        "schedule 200",
        "setVisitUserId " +
            [] {
                char t[32];
                std::snprintf(t, sizeof t, "%.0f", DocumentClass::USERID);
                return std::string(t);
            }(),
        "requestModel",
        "AchievementManager.init android",
    };
    EXPECT_EQ(app->timeline.calls(), expected);
    EXPECT_NE(DocumentClass::USERID, 0);
    EXPECT_EQ(DocumentClass::lang, "en");
    EXPECT_EQ(DocumentClass::instance, Game::getInstance());
    // The answers come later: the device model on the loop.
    EXPECT_EQ(DocumentClass::MODEL, "Fake Model");
    ASSERT_TRUE(DocumentClass::appRect.has_value());
    EXPECT_EQ(DocumentClass::appRect->height, 1024);
}

TEST_F(StartupTest, TheTeaserHandsOverToTheHomeScreenAt600Ms) {
    app->launch();
    EXPECT_EQ(DocumentClass::CurrentScreen, "teaser");
    EXPECT_EQ(app->live(), std::vector<std::string>{"teaser"});
    // It opened before the visible edges were known: its tagline stays under the logo.
    auto teaser = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(app->game().getChildAt(0));
    ASSERT_TRUE(teaser);
    EXPECT_GT(teaser->getChildByName("tagline")->y(), teaser->getChildByName("logo")->y());
    app->host().advance(599);
    EXPECT_EQ(DocumentClass::CurrentScreen, "teaser");
    app->host().advance(1);
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "");
    EXPECT_EQ(app->live(), std::vector<std::string>{"introScreen"});
    // The home screen hides the banner and the exit advert; the teaser touched neither.
    EXPECT_EQ(app->services.log.count("hideExitBanner"), 1u);
    app->host().advance(2000);
    EXPECT_EQ(app->live(), std::vector<std::string>{"introScreen"});
}

TEST_F(StartupTest, PhoneProfileGivesThePhoneGeometry) {
    Options o = options();
    o.device = platform::DeviceKind::Phone;
    start(o);
    app->launch();
    EXPECT_TRUE(DocumentClass::isPhone);
    EXPECT_NEAR(DocumentClass::topY, -170.667, 0.001);
    EXPECT_NEAR(DocumentClass::bottomY, 1194.667, 0.001);
    EXPECT_TRUE(
        app->services.log.contains("initAdHelper false " + GameObj::_AndroidfreqURL + " 1080 1920 true"));
}

TEST_F(StartupTest, ALaterStartKeepsTheSavedGameAndMovesTheReminders) {
    app->launch();
    double firstUser = DocumentClass::USERID;
    app->restart();
    app->timeline.clear();
    app->host().advance(24 * 3600 * 1000);
    app->launch();
    EXPECT_EQ(DocumentClass::USERID, firstUser);
    auto& notes = static_cast<TimelineNotifications&>(*app->extensions().notifications);
    ASSERT_EQ(notes.pending.count(100), 1u);
    int64_t now = app->host().loop().wallClockMs();
    EXPECT_EQ(notes.pending[100].timeMs, now + 2LL * 86400 * 1000);
    EXPECT_EQ(notes.pending[200].timeMs, now + 3LL * 86400 * 1000);
    EXPECT_EQ(notes.pending[100].payload["type"], "48_HOURS");
    EXPECT_EQ(notes.pending[200].text, "Clients are asking for you! Come soon!");
}

TEST_F(StartupTest, AMissingTextTableFallsBackToEnglish) {
    Options o = options();
    o.lang = "ja";
    start(o).launch();
    EXPECT_EQ(DocumentClass::lang, "en");
    o.lang = "tr";
    start(o);
    app->launch();
    EXPECT_EQ(DocumentClass::lang, "tr");
}
