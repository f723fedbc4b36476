// The container's cases against the set of live screens, the records and the banner calls, with
// spy screens that log their arrival and their removeListeners.
#include "shell/overlay/LoadingOverlay.h"
#include "support/TestGame.h"

using namespace testgame;

namespace {

const char* const kScreenIds[] = {
    "introScreen",       "gamePlayIntroScreen",  "storyScreen",         "challengeScreen",
    "levelSelect",       "customerScreen",       "customerOrderScreen", "dressScreen",
    "ingameScreen",      "outputScreen",         "productionScreen",    "rewardScreen",
    "themeScreen",       "fashionThemeScreen",   "voteThemeScreen",     "pastThemeScreen",
    "leaderBoardScreen", "challengeOrderScreen", "finalScreen"};
const char* const kPopupIds[] = {
    "tipPopup",       "settingScreen",           "addDailyBonus",     "addChallengePopUp",
    "addPopUp",       "addPreviewScreen",        "addDesignerScreen", "addTutorialScreen",
    "addRewardPopUp", "addChallengeRewardPopUp", "addVotePopup",      "addVoteScreen"};

// Logs "arrive <id>" and "stop <id>"; may send one navigation event on arrival.
class SpyScreen : public Popup {
  public:
    SpyScreen(ScreenContext& c, const std::string& id, platform::CallLog& log,
              std::optional<platform::Params> onArrive)
        : Popup(c, "", id), log_(log), onArrive_(std::move(onArrive)) {}
    void removeListeners() override {
        log_.record("stop " + screenId());
        Screen::removeListeners();
    }
    void resetDB() override { log_.record("resetDB " + screenId()); }
    void displayAgain() override { log_.record("displayAgain " + screenId()); }
    void showLabel(const std::string& label) override { log_.record("label " + label); }
    void checkFrameNum() override { log_.record("checkFrameNum " + screenId()); }

  protected:
    void setUp() override {
        log_.record("arrive " + screenId());
        if (onArrive_) {
            NavigationEvent e(NavigationEvent::CHANGE_SCREEN, *onArrive_, true);
            dispatchEvent(e);  // bubbles from the new screen up to the container
        }
    }

  private:
    platform::CallLog& log_;
    std::optional<platform::Params> onArrive_;
};

class NavigationTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        for (auto* id : kScreenIds) spy(id);
        for (auto* id : kPopupIds) spy(id);
        app->launch();
        app->host().advance(600);
        app->timeline.clear();
    }
    void spy(const std::string& id, std::optional<platform::Params> onArrive = std::nullopt) {
        app->catalogue().add(id, [this, onArrive](ScreenContext& c, const std::string& forId) -> ScreenPtr {
            return std::make_shared<SpyScreen>(c, forId, app->timeline, onArrive);
        });
    }
    void records(const std::string& current, const std::string& previous, const std::string& type,
                 const std::string& popup) {
        EXPECT_EQ(DocumentClass::CurrentScreen, current);
        EXPECT_EQ(DocumentClass::PreviousScreen, previous);
        EXPECT_EQ(DocumentClass::ScreenType, type);
        EXPECT_EQ(DocumentClass::CurrentPopup, popup);
    }
};

using Ids = std::vector<std::string>;

struct ScreenCaseRow {
    Ids before;  // screen changes that set the scene, in order
    std::string id;
    Ids live;  // the container's screens afterwards, bottom to top
    Ids log;   // spy and banner calls of the case itself
};

}  // namespace

TEST_F(NavigationTest, ScreenCasesStopDropAndCreate) {
    const std::vector<ScreenCaseRow> rows = {
        {{},
         "challengeScreen",
         {"challengeScreen"},
         {"showBanner", "stop introScreen", "arrive challengeScreen"}},
        // The hub stays beneath the home screen ...
        {{"challengeScreen"},
         "introScreen",
         {"challengeScreen", "introScreen"},
         {"hideBanner", "hideExitBanner", "arrive introScreen"}},
        // ... and a new hub first stops the one left there.
        {{"challengeScreen", "introScreen"},
         "challengeScreen",
         {"challengeScreen"},
         {"showBanner", "stop introScreen", "stop challengeScreen", "arrive challengeScreen"}},
        {{"challengeScreen"},
         "storyScreen",
         {"challengeScreen", "storyScreen"},
         {"hideBanner", "arrive storyScreen"}},
        {{"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen", "ingameScreen",
          "outputScreen"},
         "levelSelect",
         {"levelSelect"},
         {"showBanner", "stop ingameScreen", "arrive levelSelect"}},
        {{"levelSelect", "customerScreen", "customerOrderScreen"},
         "dressScreen",
         {"dressScreen"},
         {"showBanner", "stop customerOrderScreen", "arrive dressScreen"}},
        {{"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen"},
         "ingameScreen",
         {"ingameScreen"},
         {"showBanner", "stop dressScreen", "arrive ingameScreen"}},
        // The output screen goes over the studio; production drops it and stops the studio.
        {{"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen", "ingameScreen"},
         "outputScreen",
         {"ingameScreen", "outputScreen"},
         {"showBanner", "arrive outputScreen"}},
        {{"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen", "ingameScreen",
          "outputScreen"},
         "productionScreen",
         {"productionScreen"},
         {"showBanner", "stop ingameScreen", "arrive productionScreen"}},
        // The reward screen leaves the list it was opened from beneath it, banner untouched.
        {{"levelSelect", "customerScreen"},
         "rewardScreen",
         {"customerScreen", "rewardScreen"},
         {"arrive rewardScreen"}},
        {{"levelSelect", "customerScreen", "rewardScreen"},
         "customerScreen",
         {"customerScreen"},
         {"showBanner", "stop customerScreen", "arrive customerScreen"}},
        // The leaderboard stopped the past contests; going back drops it without removeListeners.
        {{"challengeScreen", "pastThemeScreen", "leaderBoardScreen"},
         "pastThemeScreen",
         {"pastThemeScreen"},
         {"showBanner", "arrive pastThemeScreen"}},
        {{"challengeScreen", "themeScreen", "challengeOrderScreen"},
         "finalScreen",
         {"finalScreen"},
         {"showBanner", "stop challengeOrderScreen", "arrive finalScreen"}},
        {{"challengeScreen", "themeScreen", "challengeOrderScreen", "finalScreen"},
         "rewardScreen",
         {"rewardScreen"},
         {"arrive rewardScreen"}},
        // An id without a case changes only the records.
        {{"challengeScreen"}, "noSuchScreen", {"challengeScreen"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        TearDown();
        SetUp();
        for (auto& id : row.before) app->send(NavigationEvent::screen(id, "x"));
        app->timeline.clear();
        app->send(NavigationEvent::screen(row.id, "prev"));
        EXPECT_EQ(app->live(), row.live);
        EXPECT_EQ(app->timeline.calls(), row.log);
        records(row.id, "prev", "screen", "");
    }
}

TEST_F(NavigationTest, RemoveOutputScreenReturnsToTheStudio) {
    GameObj::SELECTED_DESIGN = "topScreen";
    for (auto* id : {"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen"})
        app->send(NavigationEvent::screen(id, "x"));
    app->send(NavigationEvent::screen("ingameScreen", "topScreen"));
    app->send(NavigationEvent::screen("outputScreen", "removeoutputScreen"));
    app->timeline.clear();
    app->send(NavigationEvent::screen("removeoutputScreen", "whatever"));
    EXPECT_EQ(app->live(), Ids{"ingameScreen"});
    // The output screen is dropped (no removeListeners) after its resetDB; the studio is told last.
    EXPECT_EQ(app->timeline.calls(),
              (Ids{"showBanner", "resetDB outputScreen", "displayAgain ingameScreen"}));
    records("ingameScreen", "topScreen", "screen", "");
}

TEST_F(NavigationTest, PopupCasesAndTheirRecords) {
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    app->send(NavigationEvent::popup("settingScreen"));
    app->send(NavigationEvent::popup("addPopUp", "feedback"));
    EXPECT_EQ(app->live(), (Ids{"challengeScreen", "settingScreen", "addPopUp"}));
    records("challengeScreen", "introScreen", "popup", "addPopUp");
    EXPECT_EQ(Game::currenPopUpLabel, "feedback");
    // Closing the message popup over the settings makes the settings current again.
    app->send(NavigationEvent::popup("removePopUp"));
    records("challengeScreen", "introScreen", "popup", "settingScreen");
    app->timeline.clear();
    app->send(NavigationEvent::popup("addTutorialScreen"));
    app->send(NavigationEvent::popup("removeTutorialScreen"));
    EXPECT_EQ(app->timeline.calls(), (Ids{"hideBanner", "arrive addTutorialScreen", "showBanner"}));
    records("challengeScreen", "introScreen", "popup", "settingScreen");
    app->send(NavigationEvent::popup("removeSettingScreen"));
    records("challengeScreen", "introScreen", "screen", "removeSettingScreen");
    EXPECT_EQ(app->live(), Ids{"challengeScreen"});
    // A close id whose popup is not open changes only the records.
    app->send(NavigationEvent::popup("removeRewardPopUp"));
    records("challengeScreen", "introScreen", "screen", "removeRewardPopUp");
}

// A popup over a popup: closing the upper one makes the one beneath current again, the back key
// closes that one next, and the screen is current once both are gone, with nothing left drawn.
TEST_F(NavigationTest, ClosingAPopupOverAnotherMakesTheOneBeneathCurrent) {
    struct Pair {
        std::string beneath, beneathLabel, above, aboveLabel, closeAbove;
    };
    const Pair pairs[] = {
        {"settingScreen", "", "addVotePopup", "failed1", "removeVotePopup"},        // no-internet alert
        {"addPopUp", "coins", "addVotePopup", "discard", "removeVotePopup"},        // contest dialog
        {"settingScreen", "", "addDailyBonus", "", "removeDailyBonus"},             // daily bonus
        {"addPopUp", "feedback", "addTutorialScreen", "", "removeTutorialScreen"},  // tutorial
        {"addPopUp", "coins", "tipPopup", "", "removeTipPopup"},                    // tip
        {"settingScreen", "", "addPopUp", "feedback", "removePopUp"},               // message popup
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.beneath + " under " + p.above);
        app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
        app->send(NavigationEvent::popup(p.beneath, p.beneathLabel));
        app->send(NavigationEvent::popup(p.above, p.aboveLabel));
        records("challengeScreen", "introScreen", "popup", p.above);
        app->send(NavigationEvent::popup(p.closeAbove));
        records("challengeScreen", "introScreen", "popup", p.beneath);
        EXPECT_EQ(app->live(), (Ids{"challengeScreen", p.beneath}));
        // Back closes the one beneath, not the screen.
        EXPECT_TRUE(app->back());
        EXPECT_EQ(DocumentClass::ScreenType, "screen");
        EXPECT_EQ(DocumentClass::CurrentScreen, "challengeScreen");
        EXPECT_EQ(app->live(), Ids{"challengeScreen"});
    }
}

// A popup that a later screen covers is not current: the screen on top is.
TEST_F(NavigationTest, APopupCoveredByAScreenIsNotMadeCurrent) {
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    app->send(NavigationEvent::popup("addPopUp", "coins"));
    app->send(NavigationEvent::screen("rewardScreen", ""));
    app->send(NavigationEvent::popup("addVotePopup", "challengeUnlocked"));
    app->send(NavigationEvent::popup("removeVotePopup"));
    EXPECT_EQ(DocumentClass::ScreenType, "screen");
    EXPECT_EQ(app->live(), (Ids{"challengeScreen", "addPopUp", "rewardScreen"}));
}

TEST_F(NavigationTest, LabelledPopupsOpenAtTheirStateAndTheDesignerNeedsOne) {
    app->timeline.clear();
    app->send(NavigationEvent::popup("addVotePopup", "failed1"));
    EXPECT_EQ(app->timeline.calls(),
              (Ids{"arrive addVotePopup", "label failed1", "checkFrameNum addVotePopup"}));
    app->timeline.clear();
    app->send({{"type", std::string("popup")}, {"popup", std::string("addDesignerScreen")}});
    EXPECT_FALSE(Game::currenPopUpLabel.has_value());
    EXPECT_EQ(app->timeline.calls(), Ids{});
    app->send(NavigationEvent::popup("addDesignerScreen", "LA1"));
    EXPECT_EQ(app->live(), (Ids{"introScreen", "addVotePopup", "addDesignerScreen"}));
}

TEST_F(NavigationTest, ASecondOpenOfAPopupReplacesTheFirst) {
    app->send(NavigationEvent::popup("addPopUp", "exit"));
    auto first = app->game().popUp;
    app->timeline.clear();
    app->send(NavigationEvent::popup("addPopUp", "exit"));
    EXPECT_NE(app->game().popUp, first);
    EXPECT_EQ(app->live(), (Ids{"introScreen", "addPopUp"}));
    EXPECT_EQ(app->timeline.calls().front(), "stop addPopUp");
}

TEST_F(NavigationTest, ContestDialogFollowUps) {
    app->send(NavigationEvent::screen("challengeScreen", "introScreen"));
    app->send(NavigationEvent::screen("themeScreen", "challengeScreen"));
    app->send(NavigationEvent::popup("addVoteScreen"));
    app->send(NavigationEvent::popup("addVotePopup", "endVote"));
    // Closed by another sender with no network: the no-internet alert, one more refusal counted.
    GameObj::votePopupLabel = "endVote";
    int refusals = GameObj::noInternetCount;
    app->timeline.clear();
    app->send(NavigationEvent::popup("removeVotePopup"));
    EXPECT_EQ(app->timeline.calls(), (Ids{"stop addVotePopup", "showNetConnectionAlert"}));
    EXPECT_EQ(int(GameObj::noInternetCount), refusals + 1);
    EXPECT_EQ(GameObj::votePopupLabel, "");
    records("themeScreen", "challengeScreen", "popup", "addVoteScreen");
    // With a network: the opaque overlay and the vote-list request, values encoded.
    app->send(NavigationEvent::popup("addVotePopup", "endVote"));
    GameObj::votePopupLabel = "endVote";
    DocumentClass::netConnectionAvailable = true;
    DocumentClass::googlePlayerId = "a b&c";
    app->timeline.clear();
    app->send(NavigationEvent::popup("removeVotePopup"));
    EXPECT_TRUE(GameObj::loadingVisible);
    EXPECT_EQ(app->root()->whitePatch->alpha(), 1);
    ASSERT_EQ(app->timeline.calls().size(), 2u);
    EXPECT_EQ(app->timeline.calls()[1],
              "getVotingChallenges " + GameObj::BASE_URL +
                  "/contest_schedules/?game_id=mdv_portrait_android&user_id=a%20b%26c&lang=en"
                  "&mode=vote");
    app->root()->hideAnimation();
    // An accepted entry returns to the contest list.
    app->send(NavigationEvent::popup("addVotePopup", "qualify"));
    GameObj::votePopupLabel = "qualify";
    app->send(NavigationEvent::popup("removeVotePopup"));
    // The follow-up's screen change ran inside the close, so the records show it; the contest list
    // closes the voting screen left beneath.
    records("themeScreen", "challengeScreen", "screen", "addVoteScreen");
    EXPECT_EQ(app->live(), Ids{"themeScreen"});
    // Closing the vote screen opens the vote list when voting was asked for.
    app->send(NavigationEvent::popup("addVoteScreen"));
    GameObj::VoteButtonClicked = true;
    app->send(NavigationEvent::popup("removeVoteScreen"));
    records("voteThemeScreen", "challengeScreen", "screen", "removeVoteScreen");
    EXPECT_EQ(app->live(), Ids{"voteThemeScreen"});
}

TEST_F(NavigationTest, RequestsMadeDuringACaseRunBeforeTheOuterSendReturns) {
    spy("customerOrderScreen", NavigationEvent::popup("addChallengePopUp", "normalMode"));
    app->send(NavigationEvent::screen("customerScreen", "levelSelect"));
    app->timeline.clear();
    app->send(NavigationEvent::screen("customerOrderScreen", "customerScreen"));
    // The board's own request ran after its case, within the same send.
    EXPECT_EQ(app->timeline.calls(),
              (Ids{"showBanner", "stop customerScreen", "arrive customerOrderScreen",
                   "arrive addChallengePopUp", "label normalMode", "checkFrameNum addChallengePopUp"}));
    records("customerOrderScreen", "customerScreen", "popup", "addChallengePopUp");
}

TEST_F(NavigationTest, StudioCommandsAreNoNavigation) {
    for (auto* id : {"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen"})
        app->send(NavigationEvent::screen(id, "x"));
    app->send(NavigationEvent::screen("ingameScreen", "dressScreen"));
    NavigationEvent task(NavigationEvent::CHANGE_TASK,
                         platform::Params{{"id", std::string("FILL_COLOR_TO_GARMENT")}}, true);
    app->game().ingameScreen->dispatchEvent(task);
    records("ingameScreen", "dressScreen", "screen", "");
    EXPECT_EQ(app->live(), Ids{"ingameScreen"});
}
