// The back key: its two maps as tables, the cases it ignores, and what it sends.
#include "shell/ShellFixture.h"

using namespace shelltest;

TEST(BackKeyMaps, TheScreenTheKeyOpensGivesThePreviousScreenSentWithIt) {
    struct Row {
        const char* previous;
        const char* mode;
        bool special;
        const char* sent;
    };
    const Row rows[] = {
        {"storyScreen", "Normal", false, "introScreen"},
        {"gamePlayIntroScreen", "Normal", false, "introScreen"},
        {"challengeScreen", "Normal", false, "introScreen"},
        {"levelSelect", "Normal", false, "challengeScreen"},
        {"customerScreen", "Normal", false, "levelSelect"},
        {"customerOrderScreen", "Normal", false, "customerScreen"},
        {"dressScreen", "Normal", false, "customerOrderScreen"},
        {"shoesScreen", "Challenge", false, "challengeOrderScreen"},
        {"outputScreen", "Normal", false, "removeoutputScreen"},
        {"challengeOrderScreen", "Challenge", true, "fashionThemeScreen"},
        {"challengeOrderScreen", "Challenge", false, "themeScreen"},
        {"pastThemeScreen", "Challenge", false, "challengeScreen"},
        {"voteThemeScreen", "Challenge", false, "challengeScreen"},
        {"leaderBoardScreen", "Challenge", false, "pastThemeScreen"},
        {"introScreen", "Normal", false, ""},
        {"removeoutputScreen", "Normal", false, ""},
        {"ingameScreen", "Normal", false, ""},
    };
    for (const Row& r : rows) {
        DocumentClass::PreviousScreen = r.previous;
        GameObj::GameMode = r.mode;
        GameObj::spclThemeTapped = r.special;
        EXPECT_EQ(DocumentClass::handlePreviousScreen(), r.sent) << r.previous << " " << r.mode;
    }
    shelltest::restoreAllDefaults();
}

TEST(BackKeyMaps, EveryPopupClosesByItsOwnCloseId) {
    const std::pair<const char*, const char*> rows[] = {
        {"settingScreen", "removeSettingScreen"},
        {"addPopUp", "removePopUp"},
        {"addChallengePopUp", "removeChallengePopUp"},
        {"addPreviewScreen", "removePreviewScreen"},
        {"tipPopup", "removeTipPopup"},
        {"addTutorialScreen", "removeTutorialScreen"},
        {"addRewardPopUp", "removeRewardPopUp"},
        {"addVotePopup", "removeVotePopup"},
        {"addVoteScreen", "removeVoteScreen"},
        {"addChallengeRewardPopUp", "removeChallengeRewardPopUp"},
        {"addDailyBonus", "removeDailyBonus"},
        {"addDesignerScreen", ""},
        {"removePopUp", ""},
    };
    for (auto& [open, close] : rows) {
        DocumentClass::CurrentPopup = open;
        EXPECT_EQ(DocumentClass::removePopup(), close) << open;
    }
    shelltest::restoreAllDefaults();
}

class BackKeyTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        launch();
    }
};

TEST_F(BackKeyTest, HomeAsksToExitAndASecondBackClosesTheQuestion) {
    host.advance(600);
    EXPECT_TRUE(back());
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
    EXPECT_EQ(Game::currenPopUpLabel, "exit");
    EXPECT_EQ(game().popUp->currentFrameLabel(), "exit");
    services.log.clear();
    EXPECT_TRUE(back());
    // Over the home screen the adverts are hidden first, then the question closes.
    EXPECT_EQ(services.log.calls(), (std::vector<std::string>{"hideBanner", "hideExitBanner"}));
    EXPECT_FALSE(game().popUp);
    EXPECT_EQ(DocumentClass::ScreenType, "screen");
    EXPECT_FALSE(host.exitRequested());
}

TEST_F(BackKeyTest, ScreensGoBackByTheMap) {
    host.advance(600);
    // A player who has seen the tutorial: the hub opens no popup over itself.
    GameObj::isTutorialShown = true;
    screen("challengeScreen", "introScreen");
    EXPECT_TRUE(back());
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "");
    GameObj::GameMode = "Challenge";
    screen("ingameScreen", "dressScreen");
    back();
    EXPECT_EQ(DocumentClass::CurrentScreen, "dressScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeOrderScreen");
    // The settings over the hub close first; the message popup over them before that.
    screen("challengeScreen", "introScreen");
    popup("settingScreen");
    popup("addPopUp", "exit");
    back();
    EXPECT_EQ(DocumentClass::CurrentPopup, "settingScreen");
    EXPECT_TRUE(game().settingScreen);
    back();
    EXPECT_FALSE(game().settingScreen);
    EXPECT_EQ(DocumentClass::CurrentScreen, "challengeScreen");
}

TEST_F(BackKeyTest, IgnoredOnTheTeaserUnderTheOverlayAndOnTheRewardScreenBeforeItsEnd) {
    // Teaser: taken (the app stays open) but nothing happens.
    EXPECT_TRUE(back());
    EXPECT_EQ(DocumentClass::CurrentScreen, "teaser");
    EXPECT_FALSE(game().popUp);
    host.advance(600);
    root->showAnimation();
    EXPECT_TRUE(back());
    EXPECT_FALSE(game().popUp);
    root->hideAnimation();
    screen("rewardScreen", "");
    EXPECT_TRUE(back());
    EXPECT_FALSE(game().popUp);
    EXPECT_EQ(DocumentClass::CurrentScreen, "rewardScreen");
    // At its third state the reward screen points back at the customer list.
    DocumentClass::PreviousScreen = "customerScreen";
    back();
    EXPECT_EQ(DocumentClass::CurrentScreen, "customerScreen");
}

TEST_F(BackKeyTest, TheDesignerPopupHasNoCloseIdAndStaysOpen) {
    host.advance(600);
    popup("addDesignerScreen", "LA1");
    back();
    EXPECT_EQ(DocumentClass::ScreenType, "popup");
    EXPECT_EQ(DocumentClass::CurrentPopup, "");
    EXPECT_TRUE(game().designerScreen);
}

TEST_F(BackKeyTest, ExitQuestionYesEndsTheAppNoStays) {
    host.advance(600);
    back();
    ASSERT_TRUE(game().popUp);
    services.log.clear();
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    game().popUp->getDescendant("btnNo")->dispatchEvent(click);
    EXPECT_EQ(services.log.calls(), (std::vector<std::string>{"hideBanner", "hideExitBanner"}));
    EXPECT_FALSE(game().popUp);
    EXPECT_FALSE(host.exitRequested());
    back();
    game().popUp->getDescendant("btnYes")->dispatchEvent(click);
    EXPECT_FALSE(game().popUp);
    EXPECT_TRUE(host.exitRequested());
}
