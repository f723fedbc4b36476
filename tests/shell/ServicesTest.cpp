// The root's contact with the platform: the network flag, notifications, pause and resume, the
// geometry of both device profiles, and the catalogue picture preload.
#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/media/PictureStore.h"
#include "shell/util.h"
#include "support/TestGame.h"

using namespace testgame;
namespace fs = std::filesystem;

// Checks the screen geometry as plain calculations, then starts the game and drives its root
// through network probes, notifications, pause, registration and the picture preload. Results are
// read from the static state of DocumentClass, GameObj and Game, from the services' call log, and
// from what a fake HTTP server received. Replies and loads arrive through the host's loop, so a
// test has to turn the loop until its condition holds before it checks anything.
TEST(ShellGeometry, PhoneTestUsesTheLongerSideInInches) {
    struct Row {
        int w, h;
        double dpi;
        bool tablet;
    };
    // Longer side over dpi: 1920/480 is 4 inches and 1920/420 about 4.57, both phones; 1500/300 is
    // exactly 5 and already a tablet. The 420 dpi row also rules out the diagonal, which would be
    // about 5.24 inches. The turned 1920x1080 row shows that orientation does not matter.
    const Row rows[] = {{1080, 1920, 480, false}, {1200, 1920, 240, true}, {1000, 1500, 300, true},
                        {1920, 1080, 480, false}, {1536, 2048, 264, true}, {1080, 1920, 420, false}};
    for (const Row& r : rows) EXPECT_EQ(util::isTablet(r.w, r.h, r.dpi), r.tablet) << r.w << "x" << r.h;
    EXPECT_EQ(util::distance(0, 0, 3, 4), 5);
}

TEST(ShellGeometry, VisibleEdgesAndApplicationRectangle) {
    // The width maps to 768 units, so the height is 1920 * 768 / 1080 = 1365.333. The 341.333
    // beyond 1024 is split evenly above and below: the top at -170.667, the bottom at 1024 +
    // 170.667. On 1536x2048 the height is exactly 1024 and nothing is left over.
    auto phone = util::visibleEdges(1080, 1920);
    EXPECT_NEAR(phone.localHeight, 1365.333, 0.001);
    EXPECT_NEAR(phone.topY, -170.667, 0.001);
    EXPECT_NEAR(phone.bottomY, 1194.667, 0.001);
    auto tablet = util::visibleEdges(1536, 2048);
    EXPECT_EQ(tablet.topY, 0);
    EXPECT_EQ(tablet.bottomY, 1024);
    // Here the margin is whole units: 170.667 becomes 170, so the height is 1024 + 2 * 170 = 1364,
    // not the 1365 that rounding the visible height would give.
    auto app = util::appEdges(1080, 1920);
    EXPECT_EQ(app.appRect.x, 0);
    EXPECT_EQ(app.appRect.y, -170);
    EXPECT_EQ(app.appRect.width, 768);
    EXPECT_EQ(app.appRect.height, 1364);
    EXPECT_EQ(util::appEdges(1536, 2048).appRect.height, 1024);
}

class RootServicesTest : public GameTest {};

// The contest entry screen, counting the sign-ins it is told of.
class EntrySpy : public Screen {
  public:
    EntrySpy(ScreenContext& c, const std::string& id, int& signIns) : Screen(c, "", id), signIns_(signIns) {}
    void handleSignIn() override { ++signIns_; }

  private:
    // The count lives in the test body, so it can be read whatever becomes of the screen; it must
    // outlive every sign-in the spy is told of.
    int& signIns_;
};

TEST_F(RootServicesTest, TheNetworkFlagFollowsTheProbeStartedLast) {
    fakes::FakeHttpServer server;
    ASSERT_TRUE(server.ok());
    // The first probe answers late and well; the second at once and badly.
    server.on("GET", "/slow", fakes::FakeReply::text("ok").after(300));
    server.on("GET", "/bad", fakes::FakeReply::withStatus(503));
    server.on("GET", "/good", fakes::FakeReply::text("ok"));
    // Set before launch, because launch itself starts the first probe.
    app->context().probeAddress = server.url("/slow");
    app->launch();
    app->context().probeAddress = server.url("/bad");
    app->root()->checkNetConnection();
    // A status of 503 is still an answer, so this waits for the newest probe to finish, not for it
    // to succeed.
    ASSERT_TRUE(
        fakes::runUntil(app->host().loop(), [&] { return app->root()->probe()->status().has_value(); }));
    EXPECT_FALSE(DocumentClass::netConnectionAvailable);
    app->host().advance(500);
    // The condition never holds, so this only keeps the loop turning, long enough for the 300 ms
    // reply of the older probe to come in. Its success must not overwrite the newer failure.
    fakes::runUntil(
        app->host().loop(), [] { return false; }, 600, 600);
    EXPECT_FALSE(DocumentClass::netConnectionAvailable);
    EXPECT_FALSE(app->services.log.contains("onConnectionChange true"));
    // A newest probe that finds the address gives the flag and tells the advert module.
    app->context().probeAddress = server.url("/good");
    app->root()->checkNetConnection();
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return DocumentClass::netConnectionAvailable; }));
    // Exactly one call: the older probe's late success was not reported either.
    EXPECT_EQ(app->services.log.count("onConnectionChange true"), 1u);
}

TEST_F(RootServicesTest, GarmentNoticesNeedMoreThanAMinute) {
    app->launch();
    // The fake keeps scheduled notices in a map by id, so a refused one simply has no entry.
    auto& notes = static_cast<TimelineNotifications&>(*app->extensions().notifications);
    // The limit is strict: 61 seconds is scheduled, 60 is not.
    DocumentClass::setLocalNotificationForOrder(61, 7);
    DocumentClass::setLocalNotificationForOrder(60, 8);
    DocumentClass::setLocalNotificationForChallenge(3600, 9, "Your contest outfit is ready!");
    DocumentClass::setLocalNotificationForChallenge(-5, 10, "never");
    ASSERT_EQ(notes.pending.count(7), 1u);
    EXPECT_EQ(notes.pending.count(8), 0u);
    EXPECT_EQ(notes.pending.count(10), 0u);
    const auto& n = notes.pending[7];
    // The delay is given in seconds and the due time is in wall-clock milliseconds: 61 becomes
    // 61,000.
    EXPECT_EQ(n.timeMs, app->host().loop().wallClockMs() + 61'000);
    EXPECT_EQ(n.title, "Modivane");
    EXPECT_EQ(n.text, "Ooh! The outfit\u2019s ready. Collect Reward Now!");
    EXPECT_EQ(n.action, "Play now");
    EXPECT_EQ(n.payload, (nlohmann::json{{"coins", 0}, {"name", "MDV"}}));
    EXPECT_EQ(notes.pending[9].text, "Your contest outfit is ready!");
    // Without local notifications nothing is scheduled.
    notes.supported = false;
    // 120 seconds is well over the limit, so only the missing support can keep this one out.
    DocumentClass::setLocalNotificationForOrder(120, 11);
    EXPECT_EQ(notes.pending.count(11), 0u);
}

TEST_F(RootServicesTest, PauseMutesOnlyASoundThatWasOn) {
    app->launch();
    app->root()->handleDeactivate();
    // The flag records that the pause did the muting, and resuming clears it again.
    EXPECT_TRUE(app->root()->pauseMuteState);
    app->root()->handleActivate();
    EXPECT_FALSE(app->root()->pauseMuteState);
    // With the sound already off, the pause leaves its flag unset, so resuming has nothing to undo
    // and the player's choice stands.
    DocumentClass::soundState = false;
    app->root()->handleDeactivate();
    EXPECT_FALSE(app->root()->pauseMuteState);
    app->root()->handleActivate();
    EXPECT_FALSE(DocumentClass::soundState);
    // Sessions end and start in both rounds, whatever the sound setting.
    EXPECT_EQ(app->services.log.count("endSession"), 2u);
    EXPECT_EQ(app->services.log.count("startSession"), 2u);
    // The device's own notices reach the same handlers.
    app->env().device().deactivate();
    app->host().loop().drain();
    EXPECT_EQ(app->services.log.count("endSession"), 3u);
}

TEST_F(RootServicesTest, RegistrationWaitsForBothIds) {
    app->launch();
    DocumentClass::registerUser();
    EXPECT_EQ(DocumentClass::email, "");
    app->services.reg = "token";
    DocumentClass::googlePlayerId = "player";
    app->context().contactEmail = "studio@example.com";
    // With the push token and the player id both present, the call goes through and the contact
    // address from the context ends up in DocumentClass::email.
    DocumentClass::registerUser();
    EXPECT_EQ(DocumentClass::email, "studio@example.com");
}

TEST_F(RootServicesTest, PreloadFillsTheFourListsInNumberOrder) {
    app->launch();
    ASSERT_TRUE(fakes::runUntil(
        app->host().loop(), [] { return Game::getInstance()->preloadDone(); }, 60'000, 30'000));
    // Lists are indexed by picture number and entry 0 stays empty, so 40 patterns make 41 entries.
    EXPECT_EQ(GameObj::_PatternArray.size(), 41u);
    EXPECT_EQ(GameObj::_AccessoryArray.size(), 41u);
    EXPECT_EQ(GameObj::_PrintArray.size(), 84u);
    EXPECT_EQ(GameObj::_TextureArray.size(), 76u);
    EXPECT_FALSE(GameObj::_PatternArray[0]);
    for (size_t n = 1; n < GameObj::_TextureArray.size(); ++n) EXPECT_TRUE(GameObj::_TextureArray[n]) << n;
    // Textures come last in the chain, so the last loader left behind is that of texture 75.
    EXPECT_EQ(Game::loadAssets->name(), "texture75");
    EXPECT_EQ(app->game().counter, 1);
}

TEST_F(RootServicesTest, PreloadTakesOnePictureATurnAndTheThumbnailsShareItsPictures) {
    // Counts entries, the empty ones at index 0 included; only the growth from one turn to the
    // next matters.
    auto loaded = [] {
        return GameObj::_PatternArray.size() + GameObj::_AccessoryArray.size() + GameObj::_PrintArray.size() +
               GameObj::_TextureArray.size();
    };
    app->launch();
    // The loop is given back between pictures: a turn brings at most one.
    for (int turn = 0; turn < 30; ++turn) {
        const size_t before = loaded();
        app->host().loop().drain();
        EXPECT_LE(loaded() - before, 1u) << "turn " << turn;
    }
    ASSERT_TRUE(fakes::runUntil(
        app->host().loop(), [] { return Game::getInstance()->preloadDone(); }, 60'000, 30'000));
    // The strips' thumbnails show the catalogue pictures themselves: nothing is decoded again.
    const uint64_t decodes = platform::PictureStore::shared().decodes();
    auto thumb = app->env().symbols().create("PrintThumbnailStates");
    ASSERT_TRUE(thumb);
    // The first print, one in between and the last: 84 entries end at index 83.
    for (int n : {1, 7, 83}) {
        thumb->gotoAndStop(n);
        auto* pic = dynamic_cast<platform::Bitmap*>(thumb->getChildByName("pic" + std::to_string(n)).get());
        ASSERT_TRUE(pic) << n;
        // Compares the pixel storage itself, not its contents: an equal copy would fail.
        EXPECT_EQ(pic->bitmapData()->sharedPixels(), GameObj::_PrintArray[size_t(n)]) << n;
    }
    EXPECT_EQ(platform::PictureStore::shared().decodes(), decodes);
}

TEST_F(RootServicesTest, AMissingPictureLeavesAnEmptyEntryAndTheChainGoesOn) {
    // An application folder like the build's, with pattern 5 missing.
    fakes::TempDir made{"app"};
    const fs::path& folder = made.path();
    fs::path real = fs::path(platform::build::kAppDir).parent_path();
    fs::create_directories(folder / "Patterns");
    // The other folders are linked whole; Patterns is a real directory with a link per file, so
    // that a single picture can be left out.
    fs::create_directory_symlink(real / "game", folder / "game");
    for (auto* kind : {"Accessories", "Prints", "Texture"})
        fs::create_directory_symlink(real / kind, folder / kind);
    for (int n = 1; n <= 40; ++n)
        if (n != 5) {
            std::string f = "Pattern" + std::to_string(n) + ".png";
            fs::create_symlink(real / "Patterns" / f, folder / "Patterns" / f);
        }
    Options o = options();
    // The application folder is the game subfolder; the picture folders lie beside it, which is
    // why the links are made one level up.
    o.appDir = (folder / "game").string();
    start(o);
    app->launch();
    ASSERT_TRUE(fakes::runUntil(
        app->host().loop(), [] { return Game::getInstance()->preloadDone(); }, 60'000, 30'000));
    // The missing picture still takes its place: the size stays 41 and pattern 6 stays at index 6.
    // Dropping the entry would shift every later number.
    ASSERT_EQ(GameObj::_PatternArray.size(), 41u);
    EXPECT_FALSE(GameObj::_PatternArray[5]);
    EXPECT_TRUE(GameObj::_PatternArray[6]);
    EXPECT_EQ(GameObj::_TextureArray.size(), 76u);
}

TEST_F(RootServicesTest, ThePostsToTheContestServer) {
    fakes::FakeHttpServer server;
    ASSERT_TRUE(server.ok());
    server.on("POST", "/submit", fakes::FakeReply::text("{}"));
    server.on("POST", "/", fakes::FakeReply::text("{}"));
    // A push token that changed since the last run: the push status goes out at start.
    app->services.reg = "token-2";
    app->services.lastReg = "token-1";
    app->services.player = "g-17";
    app->launch();
    // Set after launch and followed by a direct call, so the push status goes to the fake server.
    GameObj::BASE_URL = server.url("");
    app->root()->checkPNSStatus();
    // Waiting for exactly one request here fixes the order: the push status is request 0 and the
    // registration below is request 1.
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return server.requests().size() == 1; }));
    auto pns = server.requests()[0];
    EXPECT_EQ(pns.formValue("contestMode"), "update_pns");
    EXPECT_EQ(pns.formValue("googleId"), "g-17");
    EXPECT_EQ(pns.formValue("registration_id"), "token-2");
    EXPECT_EQ(pns.formValue("v"), platform::build::kVersionLabel);
    EXPECT_EQ(pns.formValue("osv"), "android");
    // Sign-in while the entry screen is current: the entry is sent once the registration answers.
    int submitted = 0;
    // Registered before the navigation below, since the screen is created from the catalogue when
    // it is opened.
    app->catalogue().add("finalScreen", [&submitted](ScreenContext& c, const std::string& id) -> ScreenPtr {
        return std::make_shared<EntrySpy>(c, id, submitted);
    });
    app->host().advance(600);
    app->send(NavigationEvent::screen("finalScreen", "challengeOrderScreen"));
    app->services.signedIn = true;
    app->context().contactEmail = "studio@example.com";
    DocumentClass::PlayerName = "Zoë & Co";
    DocumentClass::registerUser();
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return submitted == 1; }));
    auto reg = server.requests()[1];
    EXPECT_EQ(reg.path, "/submit");
    EXPECT_EQ(reg.formValue("contestMode"), "register");
    // The ampersand and the non-ASCII letter come back intact only if the value was encoded; a
    // bare & would have split the form field.
    EXPECT_EQ(reg.formValue("googleName"), "Zoë & Co");
    EXPECT_EQ(reg.formValue("emailAddress"), "studio@example.com");
    EXPECT_EQ(reg.formValue("game_id"), "mdv_portrait_android");
    // On another screen a sign-in only registers.
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    DocumentClass::registerUser();
    // The hub's own daily-bonus date check goes to the same server; only the posts count here.
    auto posts = [&] {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.method == "POST";
        return n;
    };
    // Three posts: the push status, the registration from the entry screen and this last one.
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return posts() == 3; }));
    // Time for a wrongly resumed entry to show up before the count is read.
    app->host().advance(100);
    EXPECT_EQ(submitted, 1);
}

TEST_F(RootServicesTest, ARegistrationTheServerDidNotTakeResumesNothing) {
    fakes::FakeHttpServer server;
    ASSERT_TRUE(server.ok());
    // The server is reached but answers with an error, so the resume must depend on the reply's
    // status, not just on its arrival.
    server.on("POST", "/submit", fakes::FakeReply::withStatus(500));
    app->services.reg = "token";
    app->launch();
    GameObj::BASE_URL = server.url("");
    int submitted = 0;
    app->catalogue().add("finalScreen", [&submitted](ScreenContext& c, const std::string& id) -> ScreenPtr {
        return std::make_shared<EntrySpy>(c, id, submitted);
    });
    app->host().advance(600);
    app->send(NavigationEvent::screen("finalScreen", "challengeOrderScreen"));
    app->services.signedIn = true;
    DocumentClass::googlePlayerId = "g-17";
    DocumentClass::registerUser();
    ASSERT_TRUE(fakes::runUntil(app->host().loop(), [&] { return server.requests().size() == 1; }));
    // The request has only arrived at this point; the extra time lets its reply be handled before
    // the count is checked.
    app->host().advance(500);
    EXPECT_EQ(submitted, 0);
    // No server at all: the same.
    GameObj::BASE_URL = "http://127.0.0.1:1";
    DocumentClass::registerUser();
    app->host().advance(2000);
    EXPECT_EQ(submitted, 0);
}
