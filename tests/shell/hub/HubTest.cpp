// The mode hub in a real headless run: badges and the contest lock from the statics, each
// tile's way on line and off line (one noInternetCount per refused tap), and its requests.
#include <gtest/gtest.h>

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "shell/hub/ChallengeScreen.h"
#include "shell/hub/HubRules.h"
#include "support/TestGame.h"

using namespace platform;

namespace {

// A run that has reached the home screen, with helpers to open the hub and read its tiles. A test
// sets the statics between construction and open(), because the hub takes its badges, lock and
// titles from them when it opens. The checks in the constructor and in open() are EXPECT, since a
// fatal assertion can only return from a void function.
struct HubRun : testgame::TestGame {
    explicit HubRun(bool tutorialSeen = true, testgame::Options options = {}) : TestGame(std::move(options)) {
        EXPECT_EQ(run("wait 700"), "");
        // Seen by default, so that the tutorial popup does not cover the tiles a test wants to
        // tap.
        GameObj::isTutorialShown = tutorialSeen;
    }
    // Goes to the hub by a navigation event, without the home screen's Continue button. The logs
    // are cleared first, so afterwards they hold what this opening and the later taps caused. The
    // reference points into the screen that the game holds, so take a new one after opening again.
    ChallengeScreen& open() {
        services.log.clear();
        home.log.clear();
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                          NavigationEvent::screen("challengeScreen", "introScreen"), true);
        game().dispatchEvent(e);
        auto hub = std::dynamic_pointer_cast<ChallengeScreen>(game().challengeScreen);
        EXPECT_TRUE(hub);
        return *hub;
    }
    // The column scrolled to its end: its last tiles show.
    void scrollDown() {
        auto hub = std::dynamic_pointer_cast<ChallengeScreen>(game().challengeScreen);
        ASSERT_TRUE(hub && hub->scrollBar());
        hub->scrollBar()->setScrollPosition(1);
    }
    // The path starts at the tile and not at the hub, which is why the same name, such as
    // totalContest, can be read on several tiles.
    bool shown(MovieClip& tile, const std::string& path) {
        return requireChild<DisplayObject>(tile, path)->visible();
    }
    std::string text(MovieClip& tile, const std::string& path) {
        return requireChild<TextField>(tile, path)->text();
    }
};

}  // namespace

// The contest badge leaves out the special contests: 3 in total with one special shows "2", while
// 1 in total with one special leaves 0, which hides the badge and empties its text. The special
// one shows on the fashion tile instead.
TEST(Hub, BadgesFollowTheLastContestReply) {
    struct Case {
        int total;
        std::vector<std::string> special;
        int vote;
        // The badge for past contests works the other way round: it shows until that tile has been
        // opened.
        bool pastTapped;
        bool contestShown, fashionShown, voteShown, pastShown;
        std::string contestText;
    };
    for (const Case& c : {Case{0, {}, 0, false, false, false, false, true, ""},
                          Case{3, {"s1"}, 2, true, true, true, true, false, "2"},
                          Case{1, {"s1"}, 0, true, false, true, false, false, ""}}) {
        HubRun run;
        GameObj::totalNoTheme = c.total;
        GameObj::SpclRunningContestIDs = c.special;
        GameObj::ImagesAvailableForVote = c.vote;
        GameObj::showBadge = c.pastTapped;
        // Unlocked in every case, since the lock plate would hide the contest badge whatever the
        // counts are.
        GameObj::isChallengeUnlocked = true;
        ChallengeScreen& hub = run.open();
        EXPECT_EQ(run.shown(*hub.btnChallenge, "totalContest"), c.contestShown);
        EXPECT_EQ(run.text(*hub.btnChallenge, "totalContest/ctext"), c.contestText);
        EXPECT_EQ(run.shown(*hub.btnFashion, "totalContest"), c.fashionShown);
        EXPECT_EQ(run.shown(*hub.btnVote, "totalContest"), c.voteShown);
        EXPECT_EQ(run.shown(*hub.btnPreviousWinner, "totalContest"), c.pastShown);
    }
}

// The plate needs both conditions: contests not yet unlocked and a need above 0. With a need of 0
// there is no plate even though the unlocked flag is still false.
TEST(Hub, LockPlateShowsWhileContestsNeedHearts) {
    struct Case {
        bool unlocked;
        int need;
        bool lock;
    };
    for (const Case& c : {Case{false, 8, true}, Case{false, 0, false}, Case{true, 8, false}}) {
        HubRun run;
        GameObj::isChallengeUnlocked = c.unlocked;
        GameObj::isChallengeUnlockedPopShown = c.unlocked;
        GameObj::challengeHeartNeed = c.need;
        // With two contests the badge has something to show, so a hidden badge can only be due to
        // the lock.
        GameObj::totalNoTheme = 2;
        ChallengeScreen& hub = run.open();
        EXPECT_EQ(run.shown(*hub.btnChallenge, "btnLock"), c.lock);
        EXPECT_EQ(run.shown(*hub.btnChallenge, "btnEnter/arrow"), !c.lock);
        EXPECT_EQ(run.shown(*hub.btnChallenge, "totalContest"), !c.lock);
        if (c.lock) {
            EXPECT_EQ(run.text(*hub.btnChallenge, "btnLock/txt"), std::to_string(c.need));
            EXPECT_EQ(run.text(*hub.btnChallenge, "btnLock/txt1"), shellseams::otherText(13, "X"));
        }
        // This follows the unlocked flag and not the plate: with a need of 0 the plate is gone,
        // yet the tap still leads to the popup and the player stays in the hub.
        if (!c.unlocked) {
            ASSERT_EQ(
                run.run("tap challengeScreen/containerMc/btnChallenge/btnEnter\nexpect popup addVotePopup"),
                "");
            EXPECT_EQ(DocumentClass::CurrentScreen, "challengeScreen");
        }
    }
}

// Every tile's title stays inside its own box (shrunk or wrapped), and that box meets no other
// box of the tile (the enter button, the badge, the fashion-week boxes, the lock plate), in every
// language, on both devices, with the contest lock shown and a long fashion-week title from the
// remote configuration.
TEST(Hub, TileTitlesKeepToTheirBoxes) {
    struct Case {
        std::string lang;
        DeviceKind device;
        std::string fashionTitle;  // empty: the built-in one
    };
    const std::string longTitle = "Milano Autumn Couture Gala: a Week of Evening Elegance and Velvet";
    const std::vector<Case> cases = {
        {"en", DeviceKind::Tablet, ""},       {"fr", DeviceKind::Tablet, ""},
        {"de", DeviceKind::Tablet, ""},       {"it", DeviceKind::Tablet, ""},
        {"pl", DeviceKind::Tablet, ""},       {"pt", DeviceKind::Tablet, ""},
        {"es", DeviceKind::Tablet, ""},       {"tr", DeviceKind::Tablet, ""},
        {"pl", DeviceKind::Phone, ""},        {"tr", DeviceKind::Phone, longTitle},
        {"en", DeviceKind::Tablet, longTitle}};
    // Height may exceed the box by half a unit, width by nothing.
    auto fits = [](const TextField& f) {
        return f.textHeight() <= f.boxHeight() + 0.5 && f.textWidth() <= f.boxWidth();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang + (c.device == DeviceKind::Phone ? " phone " : " tablet ") + c.fashionTitle);
        testgame::Options options;
        options.lang = c.lang;
        options.device = c.device;
        HubRun run(true, options);
        GameObj::isChallengeUnlocked = false;
        GameObj::challengeHeartNeed = 8;
        // Set after the run has started and before the hub opens, which is when the title is read.
        if (!c.fashionTitle.empty()) GameObj::spclThemeName = c.fashionTitle;
        ChallengeScreen& hub = run.open();
        // Without the plate the lock texts checked further down would prove nothing, so the test
        // stops here.
        ASSERT_TRUE(run.shown(*hub.btnChallenge, "btnLock"));
        EXPECT_TRUE(fits(*requireChild<TextField>(hub, "mc_FD/txt")));
        for (const MovieClipPtr& tile :
             {hub.btnSingle, hub.btnFashion, hub.btnChallenge, hub.btnVote, hub.btnPreviousWinner}) {
            auto title = requireChild<TextField>(*tile, "txt");
            SCOPED_TRACE(tile->name() + " \"" + title->text() + "\"");
            EXPECT_FALSE(title->text().empty());
            EXPECT_TRUE(fits(*title)) << title->textWidth() << " x " << title->textHeight();
            EXPECT_TRUE(fits(*requireChild<TextField>(*tile, "btnEnter/txt")));
            // Both rectangles are taken in the tile's coordinates; otherwise their overlap would
            // mean nothing.
            const Rect box = title->getBounds(tile.get());
            // Visibility is not asked, so a title must also keep clear of children that are hidden
            // at the moment.
            for (int i = 0; i < tile->numChildren(); ++i) {
                DisplayObjectPtr other = tile->getChildAt(i);
                if (other == title) continue;
                const Rect overlap = box.intersected(other->getBounds(tile.get()));
                EXPECT_TRUE(overlap.isEmpty())
                    << "title box meets " << other->name() << " at " << overlap.x << "," << overlap.y << " "
                    << overlap.width << " x " << overlap.height;
            }
        }
        for (const char* path : {"btnLock/txt1", "btnLock/txt", "offlineBg/txt1", "offlineBg/txt2"}) {
            // The lock texts belong to the contest tile and the offlineBg texts to the fashion
            // tile, so the start of the path picks the tile.
            MovieClip& tile =
                std::string(path).rfind("btnLock", 0) == 0 ? *hub.btnChallenge : *hub.btnFashion;
            EXPECT_TRUE(fits(*requireChild<TextField>(tile, path))) << path;
        }
    }
}

TEST(Hub, ArrivalAsksTheServerAndOpensTheTutorialOnce) {
    // With the tutorial unseen, opening the hub puts the tutorial popup on top.
    HubRun run(false);
    // Set before opening, because the wins are asked for during the arrival.
    DocumentClass::GLoggedIn = true;
    ChallengeScreen& hub = run.open();
    EXPECT_EQ(GameObj::GameMode, "Challenge");
    EXPECT_EQ(DocumentClass::CurrentPopup, "addTutorialScreen");
    EXPECT_TRUE(run.services.log.contains("getWins " + hub::winsUrl()));
    EXPECT_TRUE(run.home.log.contains("getChallengeStuff " + hub::runningContestsUrl()));
    EXPECT_TRUE(run.shown(*hub.btnSingle, "btnBlink"));
    EXPECT_TRUE(run.shown(*hub.btnFashion, "offlineBg"));
    EXPECT_EQ(run.text(*hub.btnFashion, "offlineBg/txt1"), shellseams::otherText(3, "G"));
}

TEST(Hub, OfflineTilesRefuseAndCountOncePerTap) {
    const std::vector<std::string> tiles = {"btnFashion", "btnChallenge", "btnVote", "btnPreviousWinner"};
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile);
        // A new run for each tile keeps the alert count at exactly 1 and leaves no popup from the
        // tile before.
        HubRun run;
        // Unlocked so that the contest tile refuses for lack of a network and not because of its
        // lock.
        GameObj::isChallengeUnlocked = GameObj::isChallengeUnlockedPopShown = true;
        DocumentClass::netConnectionAvailable = false;
        run.open();
        // The counter is compared with its earlier value, so the test does not depend on where it
        // starts.
        const int before = GameObj::noInternetCount;
        // The tile for past winners lies at the end of the column and can be tapped only after
        // scrolling.
        if (tile == "btnPreviousWinner") run.scrollDown();
        ASSERT_EQ(run.run("tap challengeScreen/containerMc/" + tile + "/btnEnter"), "");
        EXPECT_EQ(GameObj::noInternetCount, before + 1);
        EXPECT_EQ(run.services.log.count("showNetConnectionAlert"), 1u);
        EXPECT_EQ(DocumentClass::CurrentScreen, "challengeScreen");
        EXPECT_EQ(GameObj::GameMode, "Challenge");
    }
}

TEST(Hub, OnlineTilesOpenTheirScreensOrAsk) {
    HubRun run;
    DocumentClass::netConnectionAvailable = true;
    GameObj::isChallengeUnlocked = GameObj::isChallengeUnlockedPopShown = true;
    // No contests at all: the fashion tile then reports that there are none and leaves
    // spclThemeTapped false, although the network is there.
    GameObj::totalNoTheme = 0;
    GameObj::SpclRunningContestIDs.clear();
    run.open();
    ASSERT_EQ(run.run("tap challengeScreen/containerMc/btnFashion/btnEnter"), "");
    EXPECT_TRUE(run.services.log.contains("noContestPopUp"));
    EXPECT_FALSE(GameObj::spclThemeTapped);
    EXPECT_TRUE(run.services.log.contains("triggerEvent FW - Select Fashion Week|No Internet|0|1"));

    // New counts take effect when the hub opens again, so open() follows them.
    GameObj::totalNoTheme = 2;
    GameObj::SpclRunningContestIDs = {"s1"};
    run.open();
    ASSERT_EQ(run.run("tap challengeScreen/containerMc/btnChallenge/btnEnter\nexpect screen themeScreen"),
              "");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");

    run.open();
    ASSERT_EQ(run.run("tap challengeScreen/containerMc/btnVote/btnEnter"), "");
    EXPECT_TRUE(run.services.log.contains("getVotingChallenges " + Game::voteListUrl()));
    EXPECT_TRUE(GameObj::loadingVisible);
    // The vote request leaves the loading state on, so the test ends it by hand before going to
    // the next tile.
    DocumentClass::getInstance()->hideAnimation();

    run.open();
    run.scrollDown();
    ASSERT_EQ(run.run("tap challengeScreen/containerMc/btnPreviousWinner/btnEnter"), "");
    EXPECT_TRUE(run.services.log.contains("getPastChallenges " + hub::pastContestsUrl()));
    // Opening past contests sets this flag, which is what hides that tile's badge the next time.
    EXPECT_TRUE(GameObj::showBadge);
    DocumentClass::getInstance()->hideAnimation();

    // With the story not yet shown, the single player tile leads to it first.
    GameObj::isStoryShown = false;
    run.open();
    ASSERT_EQ(run.run("tap challengeScreen/containerMc/btnSingle/btnEnter\nexpect screen storyScreen"), "");
    EXPECT_TRUE(GameObj::blinkShown);
    // Opening the hub sets the mode to Challenge; this tile switches it to Normal.
    EXPECT_EQ(GameObj::GameMode, "Normal");
}

TEST(Hub, SettingsAndAchievements) {
    HubRun run;
    run.open();
    ASSERT_EQ(run.run("tap challengeScreen/btnAchievement"), "");
    EXPECT_TRUE(run.services.log.contains("GsignIn"));
    // Remembers that the sign-in was asked for by the achievements button.
    EXPECT_TRUE(DocumentClass::achiveClick);
    // The same button now opens the achievements directly, as the player counts as signed in.
    run.services.signedIn = true;
    ASSERT_EQ(run.run("tap challengeScreen/btnAchievement"), "");
    EXPECT_TRUE(run.services.log.contains("onAchivementClick"));
    ASSERT_EQ(run.run("tap challengeScreen/btnSetting\nexpect popup settingScreen"), "");
}
