// The contest dialog: every state by its label (texts, captions, what its buttons do), the back key on
// every state, the entry fee with its charge, leaving a design, and a dialog that takes the place of
// another one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "contests/ChallengeHelper.h"
#include "contests/ContestRun.h"
#include "contests/rules/ContestEntry.h"
#include "contests/votePopup/QualifyRules.h"
#include "contests/votePopup/VotePopUp.h"
#include "contests/votePopup/VotePopupStates.h"

using contestrun::Contest;
using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

struct StateCase {
    std::string label;
    std::vector<std::pair<std::string, std::string>> texts;  // child, text shown
    std::string tap;                                         // the button tapped
    std::string screenAfter;                                 // the screen once the dialog has closed
};

// Opened over the home screen, with the story not seen and outside fashion week.
std::vector<StateCase> stateCases() {
    const std::string home = "introScreen";
    return {
        {"reject", {{"txt", other(12, "Y")}, {"btnCool/txt", other(33, "K")}}, "btnCool", "themeScreen"},
        {"sizeZero", {{"txt", other(12, "X")}, {"btnCool/txt", other(33, "K")}}, "btnCool", "themeScreen"},
        {"submitAlert",
         {{"txt", other(12, "P")}, {"btnCool/txt", other(33, "K")}},
         "btnCool",
         "challengeScreen"},
        {"submitAlert2", {{"txt", other(12, "R")}, {"btnCool/txt", other(33, "K")}}, "btnCool", home},
        {"submitDress", {{"txt", other(12, "S")}, {"btnCool/txt", other(33, "K")}}, "btnCool", home},
        {"submitBeachwear", {{"txt", other(12, "T")}, {"btnCool/txt", other(33, "K")}}, "btnCool", home},
        {"submitTop", {{"txt", other(12, "U")}, {"btnCool/txt", other(33, "K")}}, "btnCool", home},
        {"lockChallengeAlert",
         {{"txt", other(12, "Z")},
          {"txt2", "8"},
          {"txt3", other(13, "W")},
          {"txt4", "3"},
          {"txt5", other(13, "B")},
          {"btnCool/txt", other(33, "K")}},
         "btnCool",
         "storyScreen"},
        {"challengeUnlocked",
         {{"txt1", other(13, "Y")}, {"txt2", other(13, "Z")}, {"btnCool/txt", other(33, "K")}},
         "btnCool",
         home},
        {"failed",
         {{"txt", other(12, "F")}, {"btnCool/txt", "OK"}, {"btnPlay/txt", other(35, "D")}},
         "btnCool",
         home},
        {"failed", {}, "btnPlay", "levelSelect"},
        {"failed1", {{"txt", other(12, "G")}, {"btnCool/txt", other(33, "K")}}, "btnCool", home},
        {"signIn", {{"txtMc/txt", other(12, "K")}, {"btnSignIn/txt", other(35, "I")}}, "btnSignIn", home},
        {"contestAlert",
         {{"txt1", other(12, "I")},
          {"txt2", other(13, "I")},
          {"btnCool/txt", "OK"},
          {"btnPlay/txt", other(35, "D")}},
         "btnCool",
         home},
        {"contestAlert", {}, "btnPlay", "levelSelect"},
        {"overAlert",
         {{"txt1", other(12, "I")}, {"txt2", other(13, "I")}, {"btnPlay/txt", other(35, "D")}},
         "btnCool",
         "challengeScreen"},
        {"overAlert", {}, "btnPlay", "levelSelect"},
        {"leaderAlert",
         {{"txt", other(12, "W")}, {"btnCool/txt", other(33, "K")}},
         "btnCool",
         "challengeScreen"},
        {"leaderBoardAlert", {{"txt1", other(12, "J")}, {"btnCool/txt", other(33, "K")}}, "btnCool", home},
        {"discard",
         {{"txt", other(12, "L")}, {"btnYes/txt", other(35, "G")}, {"btnNo/txt", other(35, "H")}},
         "btnNo",
         home},
        {"deductionAlert",
         {{"priceMC/txt", other(12, "O")}, {"btnYes/txt", other(35, "G")}, {"btnNo/txt", other(35, "H")}},
         "btnNo",
         home},
    };
}

}  // namespace

// Each state shows its texts and captions, and its button closes the dialog and leads where the
// state's close action says.
TEST(VotePopUp, EveryStateByItsLabel) {
    ContestRun r;
    G::storedHeart = 3;
    r.add(Contest{});
    G::contestId = "101";
    for (const StateCase& c : stateCases()) {
        SCOPED_TRACE(c.label + " " + c.tap);
        r.navigate("introScreen", "");
        r.popup("addVotePopup", c.label);
        ASSERT_EQ(r.popupNow(), "addVotePopup");
        EXPECT_EQ(r.clip("addVotePopup")->currentLabel(), c.label);
        for (const auto& [child, shown] : c.texts) EXPECT_EQ(r.text("addVotePopup/" + child), shown) << child;
        ASSERT_EQ(r.run("tap addVotePopup/" + c.tap), "");
        EXPECT_FALSE(r.dialogOpen());
        EXPECT_EQ(r.current(), c.screenAfter);
    }
}

// Where the shared close actions lead by the state of the game at the close.
TEST(VotePopUp, CloseActionsByTheScreenBeneath) {
    using votepopup::Action;
    using votepopup::Destination;
    struct Case {
        Action action;
        votepopup::ClosingState state;
        std::optional<Destination> next;
        bool clearLabel;
    };
    const Destination hub{"challengeScreen", "introScreen"};
    auto on = [](std::string screen, bool fashionWeek = false, bool storyShown = false) {
        return votepopup::ClosingState{std::move(screen), fashionWeek, storyShown};
    };
    const std::vector<Case> cases = {
        {Action::onClick, on("voteThemeScreen"), std::nullopt, true},
        {Action::onCoolClick, on("voteThemeScreen"), Destination{"voteThemeScreen", "challengeScreen"}, true},
        {Action::onCoolClick, on("finalScreen"), hub, true},
        {Action::onCoolClick, on("challengeOrderScreen"), std::nullopt, true},
        {Action::onOkClick, on("themeScreen"), hub, false},
        {Action::onRejectOKCLICk, on("finalScreen", true),
         Destination{"fashionThemeScreen", "challengeScreen"}, false},
        {Action::onRejectOKCLICk, on("finalScreen", false), Destination{"themeScreen", "challengeScreen"},
         false},
        {Action::onPlayClick, on("themeScreen", true, false), Destination{"levelSelect", "challengeScreen"},
         false},
        {Action::onlockOkRedirectCLICk, on("challengeScreen", false, true),
         Destination{"levelSelect", "challengeScreen"}, false},
        {Action::onlockOkRedirectCLICk, on("challengeScreen", false, false),
         Destination{"storyScreen", "challengeScreen"}, false},
        {Action::onlockOKCLICk, on("rewardScreen"), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        const votepopup::Closing out = votepopup::closing(c.action, c.state);
        EXPECT_EQ(out.next, c.next);
        EXPECT_EQ(out.clearLabel, c.clearLabel);
    }
    EXPECT_TRUE(votepopup::closing(Action::discardNo, {}).clearTap);
}

// The back key closes every state and runs none of its buttons: no fee, no screen change, no tap
// remembered for the message popup.
TEST(VotePopUp, BackKeyOnEveryStateOnlyCloses) {
    ContestRun r;
    r.add(Contest{});
    G::contestId = "101";
    std::vector<std::string> labels;
    // The after-upload states leave their follow-up to the close (AfterUpload below).
    for (const votepopup::State& s : votepopup::states())
        if (s.label != "deductionFreeAlert" && s.setup != votepopup::Setup::afterSubmission)
            labels.push_back(s.label);
    labels.push_back("noSuchState");  // a label without a state: shown as pending
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        G::currentTap = "btnVote";
        r.popup("addVotePopup", label);
        ASSERT_TRUE(r.dialogOpen());
        ASSERT_EQ(r.run("back"), "");
        EXPECT_FALSE(r.dialogOpen());
        EXPECT_EQ(DocumentClass::ScreenType, "screen");
        EXPECT_EQ(r.current(), "introScreen");
        EXPECT_EQ(G::currentTap, "btnVote");
    }
    EXPECT_EQ(G::totalCoins, 3000);
    EXPECT_FALSE(r.record("101").challengeStarted);
    EXPECT_EQ(r.calls("triggerEvent MP - Participate"), 0u);
}

namespace {

struct FeeCase {
    std::string name;
    GemCoinAmount fee;
    int gems, coins;  // the wallet
    bool started;
    std::string label;  // the state Enter opens
    int priceFrame;     // priceMC's frame (deductionAlert)
    std::string after;  // the screen or popup that follows Yes
    int gemsAfter, coinsAfter;
};

}  // namespace

// The fee: which state opens, the price shown, and what Yes charges and opens.
TEST(VotePopUp, FeeTable) {
    const std::vector<FeeCase> cases = {
        {"free", {0, 0}, 50, 3000, false, "deductionFreeAlert", 0, "challengeOrderScreen", 50, 3000},
        {"coins", {0, 150}, 50, 3000, false, "deductionAlert", 1, "challengeOrderScreen", 50, 2850},
        {"gems only", {4, 0}, 50, 3000, false, "deductionAlert", 2, "challengeOrderScreen", 46, 3000},
        {"both", {5, 100}, 50, 3000, false, "deductionAlert", 3, "challengeOrderScreen", 45, 2900},
        {"short of both", {5, 100}, 3, 50, false, "deductionAlert", 3, "popup gems", 3, 50},
        {"short of coins", {5, 100}, 9, 50, false, "deductionAlert", 3, "popup coins", 9, 50},
        {"started", {5, 100}, 50, 3000, true, "deductionAlert", 3, "challengeOrderScreen", 50, 3000},
        {"started and free",
         {0, 0},
         50,
         3000,
         true,
         "deductionFreeAlert",
         0,
         "challengeOrderScreen",
         50,
         3000},
    };
    for (const FeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ContestRun r;
        r.add(Contest{"101", c.fee, {}, {"dress", "shoes"}, 86'400, 172'800, false, c.started});
        G::contestId = "101";
        G::totalGems = c.gems;
        G::totalCoins = c.coins;
        G::resubmitClick = true;
        EXPECT_EQ(contests::feeStateLabel(c.fee), c.label);
        r.popup("addVotePopup", c.label);
        if (c.label == "deductionAlert") {
            ASSERT_TRUE(r.dialogOpen());
            EXPECT_EQ(r.clip("addVotePopup/priceMC")->currentFrame(), c.priceFrame);
            if (c.priceFrame != 2) {
                EXPECT_EQ(r.text("addVotePopup/priceMC/coin"), std::to_string(c.fee.C));
            }
            if (c.priceFrame != 1) {
                EXPECT_EQ(r.text("addVotePopup/priceMC/gem"), std::to_string(c.fee.G));
            }
            ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
        }
        EXPECT_FALSE(r.dialogOpen());
        if (c.after.rfind("popup ", 0) == 0) {
            EXPECT_EQ(r.popupNow(), "addPopUp");
            EXPECT_EQ(r.clip("addPopUp")->currentLabel(), c.after.substr(6));
            EXPECT_EQ(r.current(), "introScreen");
            EXPECT_FALSE(r.record("101").challengeStarted);
            EXPECT_TRUE(G::resubmitClick);
        } else {
            EXPECT_EQ(r.current(), c.after);
            EXPECT_EQ(DocumentClass::PreviousScreen, "themeScreen");
            EXPECT_TRUE(r.record("101").challengeStarted);
        }
        EXPECT_EQ(int(G::totalGems), c.gemsAfter);
        EXPECT_EQ(int(G::totalCoins), c.coinsAfter);
        const bool charged = !c.started && c.after == "challengeOrderScreen";
        EXPECT_EQ(G::resubmitClick, !charged);
        const bool free = c.label == "deductionFreeAlert";
        EXPECT_EQ(r.calls("triggerEvent MP - Participate Pop-Up - Yes|Amount|" + std::to_string(c.fee.C)),
                  charged && !free ? 1u : 0u);
        EXPECT_EQ(r.calls("visitEvent MP - Participate Pop-Up - Yes|Amount=0Coins#0Gems"),
                  charged && free ? 1u : 0u);
    }
}

// A paid fee is saved at once; a second Yes for the same entry charges nothing more.
TEST(VotePopUp, FeeChargedOncePerEntry) {
    ContestRun r;
    r.add(Contest{"101", {2, 100}});
    G::contestId = "101";
    r.popup("addVotePopup", "deductionAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    EXPECT_EQ(int(G::totalCoins), 2900);
    EXPECT_NE(r.storeText("MDV_coin").find("\"totalCoins\": 2900"), std::string::npos);
    EXPECT_NE(r.storeText("Modivane").find("\"challengeStarted\": true"), std::string::npos);
    r.popup("addVotePopup", "deductionAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    EXPECT_EQ(int(G::totalCoins), 2900);
    EXPECT_EQ(int(G::totalGems), 48);
    EXPECT_EQ(r.current(), "challengeOrderScreen");
}

// A fee that cannot be saved is refused whole: the wallet and the record are as they were, in memory
// and saved, the notice says so, and the order board does not open.
TEST(VotePopUp, ARefusedFeeChargesNothing) {
    ContestRun r;
    r.add(Contest{"101", {2, 100}});
    G::contestId = "101";
    r.navigate("themeScreen", "challengeScreen");
    const std::string coins = r.storeText("MDV_coin"), main = r.storeText("Modivane");
    r.popup("addVotePopup", "deductionAlert");
    sqlite3_commit_hook(
        r.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    sqlite3_commit_hook(r.sql().nativeHandle(), nullptr, nullptr);
    EXPECT_EQ(int(G::totalCoins), 3000);
    EXPECT_EQ(int(G::totalGems), 50);
    EXPECT_FALSE(r.record("101").challengeStarted);
    EXPECT_EQ(r.storeText("MDV_coin"), coins);
    EXPECT_EQ(r.storeText("Modivane"), main);
    EXPECT_EQ(r.current(), "themeScreen");
    EXPECT_EQ(r.popupNow(), "addPopUp");
    EXPECT_EQ(r.clip("addPopUp")->currentFrameLabel(), "saveFailed");
    EXPECT_EQ(r.calls("triggerEvent MP - Participate Pop-Up - Yes"), 0u);
}

// No on the fee question: its analytics with the coin amount; nothing charged, the list stays.
TEST(VotePopUp, FeeNoChargesNothing) {
    ContestRun r;
    r.add(Contest{"101", {0, 150}});
    G::contestId = "101";
    r.popup("addVotePopup", "deductionAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnNo"), "");
    EXPECT_EQ(r.calls("triggerEvent MP - Participate Pop-Up - No|Amount|150|"), 1u);
    EXPECT_EQ(int(G::totalCoins), 3000);
    EXPECT_EQ(r.current(), "introScreen");
}

// Leaving a design: Yes after Play closes the dialog and the message popup and opens the city map;
// Yes after Vote without internet closes both and shows the no-internet alert; No keeps the popup.
TEST(VotePopUp, DiscardYesAndNo) {
    ContestRun r;
    r.popup("addPopUp", "coins");
    G::currentTap = "btnPlay";
    r.popup("addVotePopup", "discard");
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_FALSE(r.game().popUp);
    EXPECT_EQ(r.current(), "levelSelect");
    EXPECT_EQ(G::currentTap, "");

    r.popup("addPopUp", "coins");
    G::currentTap = "btnVote";
    r.popup("addVotePopup", "discard");
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    EXPECT_FALSE(r.game().popUp);
    EXPECT_EQ(r.calls("showNetConnectionAlert"), 1u);
    EXPECT_EQ(int(G::noInternetCount), 1);

    r.popup("addPopUp", "coins");
    G::currentTap = "btnVote";
    r.popup("addVotePopup", "discard");
    ASSERT_EQ(r.run("tap addVotePopup/btnNo"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_TRUE(r.game().popUp);
    EXPECT_EQ(G::currentTap, "");
}

// Play sends the analytics of its state before it opens the city map.
TEST(VotePopUp, PlayAnalyticsByState) {
    ContestRun r;
    G::spclThemeTapped = true;
    r.popup("addVotePopup", "failed");
    ASSERT_EQ(r.run("tap addVotePopup/btnPlay"), "");
    EXPECT_EQ(r.calls("triggerEvent Select - Single Player (No Internet MP)|Source|FW|"), 1u);
    r.popup("addVotePopup", "overAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnPlay"), "");
    r.popup("addVotePopup", "contestAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnPlay"), "");
    EXPECT_EQ(r.calls("visitEvent No More challenges - Play Now"), 2u);
    EXPECT_EQ(r.current(), "levelSelect");
}

// The notices' own analytics, and the refused upload asks for the contest list again.
TEST(VotePopUp, SetUpEventsAndRequests) {
    ContestRun r;
    r.popup("addVotePopup", "lockChallengeAlert");
    EXPECT_EQ(r.calls("triggerEvent MP - Locked Pop-up|Tap|"), 1u);
    r.popup("addVotePopup", "challengeUnlocked");
    EXPECT_EQ(r.calls("triggerEvent MP - Unlocked Pop-up|Tap|"), 1u);
    // The unlocked notice's OK takes the tap on its caption too.
    EXPECT_FALSE(r.clip("addVotePopup/btnCool")->mouseChildren());

    G::BASE_URL = "http://127.0.0.1:9";
    ASSERT_FALSE(ChallengeHelper::hasCurrentRequest());
    r.popup("addVotePopup", "reject");
    EXPECT_TRUE(ChallengeHelper::hasCurrentRequest());
    ChallengeHelper::restoreDefaults();
    G::spclThemeTapped = true;
    r.popup("addVotePopup", "sizeZero");
    EXPECT_TRUE(ChallengeHelper::hasCurrentRequest());
    ASSERT_EQ(r.run("tap addVotePopup/btnCool"), "");
    EXPECT_EQ(r.current(), "fashionThemeScreen");
    ChallengeHelper::restoreDefaults();
}

// One dialog at a time: a new one takes the place of the one shown, and what the old one left for the
// container to follow is dropped, so closing the new one opens no contest list.
TEST(VotePopUp, ANewDialogReplacesTheOldOneAndItsFollowUp) {
    ContestRun r;
    r.popup("addVotePopup", "submitTop");
    auto first = r.game().votePopUp;
    G::votePopupLabel = "qualify";  // as an after-submission state leaves it
    r.popup("addVotePopup", "failed");
    EXPECT_NE(r.game().votePopUp, first);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(G::votePopupLabel, "");
    ASSERT_EQ(r.run("back"), "");
    EXPECT_EQ(r.current(), "introScreen");
    EXPECT_FALSE(r.dialogOpen());
}

// onCoolClick under the voting list opens it afresh, under the entry screen the hub.
TEST(VotePopUp, CoolClickByTheScreenBeneath) {
    ContestRun r;
    r.navigate("finalScreen", "challengeOrderScreen");
    r.popup("addVotePopup", "leaderBoardAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnCool"), "");
    EXPECT_EQ(r.current(), "challengeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "introScreen");
    r.navigate("voteThemeScreen", "challengeScreen");
    r.popup("addVotePopup", "failed");
    ASSERT_EQ(r.run("tap addVotePopup/btnCool"), "");
    EXPECT_EQ(r.current(), "voteThemeScreen");
}

namespace {

// Sign in asks the game service once and closes; the back key closes without asking.
TEST(VotePopUp, SignInAsksTheGameServiceOnce) {
    ContestRun r;
    r.popup("addVotePopup", "signIn");
    ASSERT_EQ(r.run("tap addVotePopup/btnSignIn"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(r.calls("GsignIn"), 1u);
    r.popup("addVotePopup", "signIn");
    ASSERT_EQ(r.run("back"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(r.calls("GsignIn"), 1u);
}

}  // namespace

namespace {

TEST(QualifyRules, VotingTimeText) {
    const std::vector<std::pair<int32_t, std::string>> cases{
        {172'801, "2 Days"}, {172'800, "2 Days"}, {172'799, "47:59:59"}, {3'661, "01:01:01"},
        {59, "00:00:59"},    {0, "00:00:00"},     {-5, "00:00:00"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(votepopup::votingTimeText(t), text) << t;
}

TEST(QualifyRules, ReSubmitFrameByFee) {
    EXPECT_EQ(votepopup::reSubmitFrame({2, 100}), 3);
    EXPECT_EQ(votepopup::reSubmitFrame({2, 0}), 2);
    EXPECT_EQ(votepopup::reSubmitFrame({0, 100}), 1);
    EXPECT_EQ(votepopup::reSubmitFrame({0, 0}), 4);
}

// After an accepted upload of an ordinary contest: "qualify1", its texts, the countdown on virtual
// time, the entry end moving the buttons once, and the back key leading to the contest list.
TEST(AfterUpload, OrdinaryEntryShowsQualify1AndCountsDown) {
    ContestRun r;
    Contest c;
    c.contestEnd = 3;
    c.votingEnd = 172'802;
    r.add(c);
    G::contestId = "101";
    G::participationCoins = 50;
    r.popup("addVotePopup", "qualify");
    ASSERT_TRUE(r.dialogOpen());
    EXPECT_EQ(r.clip("addVotePopup")->currentLabel(), "qualify1");
    EXPECT_EQ(G::votePopupLabel, "qualify");
    EXPECT_EQ(r.text("addVotePopup/txt"), other(12, "C"));
    EXPECT_EQ(r.text("addVotePopup/txtCoin"), "50");
    EXPECT_EQ(r.clip("addVotePopup/reSubmit")->currentFrame(), 1);
    EXPECT_EQ(r.text("addVotePopup/reSubmit/coin"), "150");
    EXPECT_EQ(r.calls("updateAdFrequency"), 1u);
    r.run("wait 1000");
    EXPECT_EQ(r.text("addVotePopup/txtTime"), "2 Days");
    EXPECT_TRUE(r.shown("addVotePopup/reSubmit"));
    r.run("wait 2100");
    EXPECT_EQ(r.text("addVotePopup/txtTime"), "47:59:59");
    EXPECT_FALSE(r.shown("addVotePopup/reSubmit"));
    EXPECT_FALSE(r.shown("addVotePopup/popText"));
    EXPECT_EQ(r.at("addVotePopup/btnVote")->y(), 585);
    EXPECT_TRUE(r.record("101").challengeOver);
    ASSERT_EQ(r.run("back"), "");
    EXPECT_EQ(r.current(), "themeScreen");
}

// The voting end while entries are still taken closes the dialog with its timer, once, then the hub.
TEST(AfterUpload, VotingEndClosesTheDialogBeforeTheHub) {
    ContestRun r;
    Contest c;
    c.contestEnd = 100;
    c.votingEnd = 2;
    r.add(c);
    G::contestId = "101";
    r.popup("addVotePopup", "qualify");
    r.run("wait 2500");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(r.current(), "challengeScreen");
    const int32_t left = r.record("101").votingEnd;
    r.run("wait 3000");
    EXPECT_EQ(r.record("101").votingEnd, left);
}

// Another entry: the follow-up opens the contest list and the fee state of the same contest over it.
TEST(AfterUpload, AnotherEntryOpensTheFeeStateOverTheList) {
    ContestRun r;
    r.add(Contest{});
    G::contestId = "101";
    r.popup("addVotePopup", "qualify");
    ASSERT_EQ(r.run("tap addVotePopup/btnFashion"), "");
    EXPECT_TRUE(G::resubmitClick);
    EXPECT_EQ(r.current(), "themeScreen");
    ASSERT_TRUE(r.dialogOpen());
    EXPECT_EQ(r.clip("addVotePopup")->currentLabel(), "deductionAlert");
    EXPECT_EQ(r.calls("triggerEvent MP - Another Entry|Tap"), 1u);
}

// Fashion week shows "qualify", whose btnFashion leads to the fashion-week list.
TEST(AfterUpload, FashionWeekEntryShowsQualify) {
    ContestRun r;
    Contest c;
    c.fashionWeek = true;
    r.add(c);
    G::contestId = "101";
    G::spclThemeTapped = true;
    DocumentClass::netConnectionAvailable = true;
    r.popup("addVotePopup", "qualify");
    EXPECT_EQ(r.clip("addVotePopup")->currentLabel(), "qualify");
    ASSERT_EQ(r.run("tap addVotePopup/btnFashion"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(r.current(), "fashionThemeScreen");
}

}  // namespace
