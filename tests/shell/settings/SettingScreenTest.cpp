// The settings popup in a real headless run: its opening analytics by the screen below, the
// links handed to the outside-link operations, the feedback entry on line and off line, the
// sign-in detour of the achievements button and the way back after the message popup.
#include <gtest/gtest.h>

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "shell/settings/SettingScreen.h"
#include "support/TestGame.h"

using namespace platform;

namespace {

// Each test navigates to a screen, opens the settings popup over it, taps its buttons by path and
// reads the result from two logs, the static fields and the popup itself. The screen below matters
// because the popup names it in its opening event. As open() clears both logs just before the
// popup appears, that event is still recorded while everything from the navigation is gone.
struct SettingsRun : testgame::TestGame {
    SettingsRun() {
        EXPECT_EQ(run("wait 700"), "");
        GameObj::isTutorialShown = true;
    }
    void open(const std::string& below) {
        send(NavigationEvent::screen(below, "introScreen"));
        services.log.clear();
        home.log.clear();
        send(NavigationEvent::popup("settingScreen", ""));
    }
    void send(Params p) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(p), true);
        game().dispatchEvent(e);
    }
};

}  // namespace

TEST(SettingScreen, OpeningNamesTheScreenBelowAndFillsTheTexts) {
    // The internal screen id is turned into a readable source, for example levelSelect into "Level
    // Select Screen". Each pair gets a new game.
    for (auto [below, label] :
         {std::pair{"levelSelect", "Level Select Screen"}, {"challengeScreen", "Mode Select Screen"}}) {
        SettingsRun run;
        run.open(below);
        EXPECT_TRUE(
            run.services.log.contains(std::string("triggerEvent Open Options|Source|") + label + "|1"));
        EXPECT_EQ(DocumentClass::currentScreenforSoundBtn, "Option Screen");
        auto popup = run.game().settingScreen;
        ASSERT_TRUE(popup);
        EXPECT_EQ(requireChild<TextField>(*popup, "txt")->text(), shellseams::otherText(38, "P"));
        EXPECT_EQ(requireChild<TextField>(*popup, "btnFeedback/txt")->text(), GameObj::feedback_btn);
        EXPECT_EQ(requireChild<MovieClip>(*popup, "btnAchievement")->currentFrame(), 3);
    }
}

TEST(SettingScreen, ButtonsHandOverToTheLinks) {
    SettingsRun run;
    run.open("challengeScreen");
    // All four taps go to the same popup without reopening it, so following a link must not close
    // the settings.
    for (auto [button, call] : {std::pair{"fbShare", "onShareFbClick"},
                                {"twitterShare", "onShareTweeterClick"},
                                {"mailShare", "onMailShareClick"},
                                {"btnRateUs", "onRateUsClick"}}) {
        ASSERT_EQ(run.run(std::string("tap settingScreen/") + button), "");
        EXPECT_TRUE(run.services.log.contains(call)) << button;
    }
    ASSERT_EQ(run.run("tap settingScreen/btnMoreGames"), "");
    // This call is recorded in the home log, while the other links go to the services log.
    EXPECT_TRUE(run.home.log.contains("onMoreGamesClick"));
    // The newline separates two script steps, so the tap and the check for the tutorial popup run
    // in one script.
    ASSERT_EQ(run.run("tap settingScreen/btnTutorial\nexpect popup addTutorialScreen"), "");
    EXPECT_TRUE(run.services.log.contains("visitEvent Tutorial"));
}

TEST(SettingScreen, FeedbackOfflineCountsOncePerTapOnlineOpensTheFormAndBackReturns) {
    SettingsRun run;
    run.open("challengeScreen");
    DocumentClass::netConnectionAvailable = false;
    const int before = GameObj::noInternetCount;
    // Two taps on the same open popup must count twice and alert twice; the first offline tap
    // neither closes the settings nor blocks the button.
    ASSERT_EQ(run.run("tap settingScreen/btnFeedback\ntap settingScreen/btnFeedback"), "");
    EXPECT_EQ(GameObj::noInternetCount, before + 2);
    EXPECT_EQ(run.services.log.count("showNetConnectionAlert1"), 2u);
    DocumentClass::netConnectionAvailable = true;
    ASSERT_EQ(run.run("tap settingScreen/btnFeedback\nexpect popup addPopUp"), "");
    EXPECT_TRUE(run.services.log.contains("triggerEvent Open Feedback|property|Options|1"));
    // Leaving the form with btnLater brings the settings back, and the following "back" then
    // closes them.
    ASSERT_EQ(run.run("tap addPopUp/btnLater\nexpect popup settingScreen\nback"), "");
    EXPECT_FALSE(run.game().settingScreen);
}

TEST(SettingScreen, AchievementsSignInFirstThenTheViewOnCompletion) {
    SettingsRun run;
    run.open("challengeScreen");
    ASSERT_EQ(run.run("tap settingScreen/btnAchievement"), "");
    EXPECT_TRUE(run.services.log.contains("GsignIn"));
    EXPECT_FALSE(run.services.log.contains("onAchivementClick"));
    // The tap starts only the sign-in. This flag remembers that the achievements were asked for
    // until the sign-in is done.
    EXPECT_TRUE(DocumentClass::achiveClick);
    // The call stands for the completed sign-in, which no service reports in this run. Only now
    // are the event and the achievements view expected.
    std::dynamic_pointer_cast<SettingScreen>(run.game().settingScreen)->settingStateChange();
    EXPECT_TRUE(run.services.log.contains("triggerEvent Achievements|Tap||1"));
    EXPECT_TRUE(run.services.log.contains("onAchivementClick"));
    ASSERT_EQ(run.run("tap settingScreen/closeBtn"), "");
    EXPECT_FALSE(run.game().settingScreen);
    // Closing has to hand the screen type back to the screen below.
    EXPECT_EQ(DocumentClass::ScreenType, "screen");
}
