// The back key: its two maps as tables, the cases it ignores, and what it sends.
#include "app/resetGameStatics.h"
#include "support/TestGame.h"

using namespace testgame;

// handlePreviousScreen reads PreviousScreen, the screen about to open, and answers what should lie
// behind it. Followed step by step, the rows lead home: customerOrderScreen, customerScreen,
// levelSelect, challengeScreen, introScreen and then the empty string, where the way ends.
TEST(BackKeyMaps, TheScreenTheKeyOpensGivesThePreviousScreenSentWithIt) {
    struct Row {
        const char* previous;
        const char* mode;
        bool special;
        const char* sent;
    };
    // The mode and the special flag matter only in some rows: challengeOrderScreen leads to
    // fashionThemeScreen with the flag set and to themeScreen without it.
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
        // All three inputs are set for each row, so no row depends on what the one before it left
        // behind.
        DocumentClass::PreviousScreen = r.previous;
        GameObj::GameMode = r.mode;
        GameObj::spclThemeTapped = r.special;
        EXPECT_EQ(DocumentClass::handlePreviousScreen(), r.sent) << r.previous << " " << r.mode;
    }
    // These are static values and a plain TEST has no fixture to restore them, so they would
    // otherwise carry over into later tests.
    resetGameStatics();
}

// The ids follow no single spelling rule: "add" becomes "remove" in addPopUp, but settingScreen
// and tipPopup get "remove" put in front, and both "PopUp" and "Popup" occur. The empty rows are a
// popup without a close id and an id that is itself a close id.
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
    resetGameStatics();
}

class BackKeyTest : public GameTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, because app is used right after it.
        GameTest::SetUp();
        app->launch();
    }
};

TEST_F(BackKeyTest, HomeAsksToExitAndASecondBackClosesTheQuestion) {
    // The launch leaves the teaser showing, where the key does nothing; this moves the game on to
    // the home screen.
    app->host().advance(600);
    EXPECT_TRUE(app->back());
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
    EXPECT_EQ(Game::currenPopUpLabel, "exit");
    EXPECT_EQ(app->game().popUp->currentFrameLabel(), "exit");
    // Drops what the start and the first back logged, so the exact list below holds the second
    // back's calls alone.
    app->services.log.clear();
    EXPECT_TRUE(app->back());
    // Over the home screen the adverts are hidden first, then the question closes.
    EXPECT_EQ(app->services.log.calls(), (std::vector<std::string>{"hideBanner", "hideExitBanner"}));
    EXPECT_FALSE(app->game().popUp);
    EXPECT_EQ(DocumentClass::ScreenType, "screen");
    // Closing the question with the key counts as staying, not as a yes.
    EXPECT_FALSE(app->host().exitRequested());
}

TEST_F(BackKeyTest, ScreensGoBackByTheMap) {
    app->host().advance(600);
    // A player who has seen the tutorial: the hub opens no popup over itself.
    GameObj::isTutorialShown = true;
    // The second argument becomes PreviousScreen, so back opens introScreen, and the map's empty
    // answer for introScreen is then stored as the new PreviousScreen.
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    EXPECT_TRUE(app->back());
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "");
    // The mode decides the answer for dressScreen: challengeOrderScreen here, where Normal gives
    // customerOrderScreen.
    GameObj::GameMode = "Challenge";
    app->send(NavigationEvent::screen("ingameScreen", "dressScreen"));
    app->back();
    EXPECT_EQ(DocumentClass::CurrentScreen, "dressScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeOrderScreen");
    // The settings over the hub close first; the message popup over them before that.
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    app->send(NavigationEvent::popup("settingScreen"));
    // Opened over the settings, so closing it has to bring "settingScreen" back as CurrentPopup;
    // the second back relies on that to find its close id.
    app->send(NavigationEvent::popup("addPopUp", "exit"));
    app->back();
    EXPECT_EQ(DocumentClass::CurrentPopup, "settingScreen");
    EXPECT_TRUE(app->game().settingScreen);
    app->back();
    EXPECT_FALSE(app->game().settingScreen);
    // The popups used up both backs, so the screen under them has not moved.
    EXPECT_EQ(DocumentClass::CurrentScreen, "challengeScreen");
}

TEST_F(BackKeyTest, IgnoredOnTheTeaserUnderTheOverlayAndOnTheRewardScreenBeforeItsEnd) {
    // Teaser: taken (the app stays open) but nothing happens.
    EXPECT_TRUE(app->back());
    EXPECT_EQ(DocumentClass::CurrentScreen, "teaser");
    EXPECT_FALSE(app->game().popUp);
    app->host().advance(600);
    // On the home screen a back would open the exit question, so the missing popup below shows
    // that the overlay held the key off.
    app->root()->showAnimation();
    EXPECT_TRUE(app->back());
    EXPECT_FALSE(app->game().popUp);
    // Taken away again so that the next ignored back can only be due to the reward screen.
    app->root()->hideAnimation();
    // Opened with no previous screen, which leaves the key nowhere to go.
    app->send(NavigationEvent::screen("rewardScreen", ""));
    EXPECT_TRUE(app->back());
    EXPECT_FALSE(app->game().popUp);
    EXPECT_EQ(DocumentClass::CurrentScreen, "rewardScreen");
    // At its third state the reward screen points back at the customer list.
    DocumentClass::PreviousScreen = "customerScreen";
    // The same screen now lets the key through, since PreviousScreen is no longer empty. The test
    // sets that value by hand instead of playing the screen to its third state.
    app->back();
    EXPECT_EQ(DocumentClass::CurrentScreen, "customerScreen");
}

TEST_F(BackKeyTest, TheDesignerPopupHasNoCloseIdAndStaysOpen) {
    app->host().advance(600);
    app->send(NavigationEvent::popup("addDesignerScreen", "LA1"));
    app->back();
    EXPECT_EQ(DocumentClass::ScreenType, "popup");
    // The map has no close id for addDesignerScreen, so the key empties CurrentPopup while the
    // popup object and the "popup" screen type remain.
    EXPECT_EQ(DocumentClass::CurrentPopup, "");
    EXPECT_TRUE(app->game().designerScreen);
}

TEST_F(BackKeyTest, ExitQuestionYesEndsTheAppNoStays) {
    app->host().advance(600);
    app->back();
    // Ends the test if the question did not open, as the clicks below go through this pointer.
    ASSERT_TRUE(app->game().popUp);
    app->services.log.clear();
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    app->game().popUp->getDescendant("btnNo")->dispatchEvent(click);
    // Answering no hides the adverts in the same order as closing the question with the key.
    EXPECT_EQ(app->services.log.calls(), (std::vector<std::string>{"hideBanner", "hideExitBanner"}));
    EXPECT_FALSE(app->game().popUp);
    EXPECT_FALSE(app->host().exitRequested());
    // Asks again, since the no closed the first question. The next line reads popUp afresh and so
    // clicks in the new one.
    app->back();
    app->game().popUp->getDescendant("btnYes")->dispatchEvent(click);
    EXPECT_FALSE(app->game().popUp);
    EXPECT_TRUE(app->host().exitRequested());
}
