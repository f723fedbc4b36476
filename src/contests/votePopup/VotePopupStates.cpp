#include "contests/votePopup/VotePopupStates.h"

#include <algorithm>

namespace votepopup {

namespace {

// Takes its strings by value and moves them into the Text, so the literals in the table are built
// once and not copied again here.
Text text(std::string child, int record, std::string letter) {
    return {std::move(child), record, std::move(letter), Source::table};
}
// A number has no language-table key: record stays 0 and letter empty, and source alone tells
// where the value comes from.
Text number(std::string child, Source source) {
    return {std::move(child), 0, "", source};
}
// The caption's own child is left empty because the path to the button is already held in
// Button::child.
Button button(std::string child, int record, std::string letter, Action action) {
    return {child, Text{"", record, std::move(letter), Source::table}, action};
}
// A button whose caption the art gives.
Button plain(std::string child, Action action) {
    return {std::move(child), std::nullopt, action};
}
// A notice or alert with one message and OK.
State notice(std::string label, int record, std::string letter, Action ok, Setup setup = Setup::none) {
    // The child names are fixed to "txt" and "btnCool". A dialog whose text sits elsewhere needs a
    // row written out in full, as "leaderBoardAlert" does for its "txt1".
    return {
        std::move(label), {text("txt", record, std::move(letter))}, {button("btnCool", 33, "K", ok)}, setup};
}

}  // namespace

// The table is built on the first call and never changed afterwards, so references and pointers to
// its rows stay good for the rest of the run. VotePopUp relies on this kind of lifetime when it
// keeps a State pointer.
const std::vector<State>& states() {
    using A = Action;
    // Rows are found by label, so their order does not matter but each label must be unique. The
    // action belongs to the row and not to the button's name: btnFashion runs showSpecialEvent in
    // "qualify" but reSubmitContest in "qualify1", and btnCool runs onCoolClick in "contestAlert"
    // but onOkClick in "overAlert". A row with no texts and no buttons, such as
    // "deductionFreeAlert", leaves everything to its Setup.
    static const std::vector<State> table = {
        // ---- The entry fee
        {"deductionAlert",
         {text("priceMC/txt", 12, "O")},
         {button("btnYes", 35, "G", A::onYesClick), button("btnNo", 35, "H", A::onNoClick)},
         Setup::deductionAlert},
        {"deductionFreeAlert", {}, {}, Setup::deductionFreeAlert},
        // ---- The upload refused
        notice("reject", 12, "Y", A::onRejectOKCLICk, Setup::contestListRefresh),
        notice("sizeZero", 12, "X", A::onRejectOKCLICk, Setup::contestListRefresh),
        // ---- The order board's Submit reminders
        notice("submitAlert", 12, "P", A::onOkClick),
        notice("submitAlert2", 12, "R", A::onCoolClick),
        notice("submitDress", 12, "S", A::onCoolClick),
        notice("submitBeachwear", 12, "T", A::onCoolClick),
        notice("submitTop", 12, "U", A::onCoolClick),
        // ---- Leaving a design
        {"discard",
         {text("txt", 12, "L")},
         {button("btnYes", 35, "G", A::discardYes), button("btnNo", 35, "H", A::discardNo)}},
        // ---- After an accepted upload: "qualify" in fashion week, "qualify1" for an ordinary contest
        {"qualify",
         {text("txt", 12, "C"), text("txt1", 13, "C"), text("popText/txt2", 14, "C"),
          text("txtEarned", 39, "K"), text("txtCome", 39, "L")},
         {button("btnMoreChallenge", 38, "M", A::showAllChallenge),
          button("btnVote", 36, "C", A::showVoteTheme), button("btnCustomers", 39, "D", A::onCustomers),
          plain("fb_btn", A::onFeedback), button("btnFashion", 3, "G", A::showSpecialEvent)},
         Setup::afterSubmission},
        {"qualify1",
         {text("txt", 12, "C"), text("txt1", 13, "C"), text("popText/txt2", 14, "C"),
          text("txtEarned", 39, "K"), text("txtCome", 39, "L")},
         {button("btnMoreChallenge", 38, "M", A::showAllChallenge),
          button("btnVote", 36, "C", A::showVoteTheme), button("btnCustomers", 39, "D", A::onCustomers),
          plain("fb_btn", A::onFeedback), plain("btnFashion", A::reSubmitContest),
          button("btnFashionWeek", 3, "G", A::showSpecialEvent)},
         Setup::afterSubmission},
        // ---- The sign-in request of the entry upload and the voting list
        {"signIn", {text("txtMc/txt", 12, "K")}, {button("btnSignIn", 35, "I", A::onSignIn)}},
        // ---- Lock and unlock notices
        {"lockChallengeAlert",
         {text("txt", 12, "Z"), number("txt2", Source::challengeHeartNeed), text("txt3", 13, "W"),
          number("txt4", Source::storedHeart), text("txt5", 13, "B")},
         {button("btnCool", 33, "K", A::onlockOkRedirectCLICk)},
         Setup::lockedNotice},
        {"challengeUnlocked",
         {text("txt1", 13, "Y"), text("txt2", 13, "Z")},
         {button("btnCool", 33, "K", A::onlockOKCLICk)},
         Setup::unlockedNotice},
        // ---- Alerts
        {"failed",
         {text("txt", 12, "F")},
         {plain("btnCool", A::onCoolClick), button("btnPlay", 35, "D", A::onPlayClick)}},
        notice("failed1", 12, "G", A::onClick),
        {"contestAlert",
         {text("txt1", 12, "I"), text("txt2", 13, "I")},
         {plain("btnCool", A::onCoolClick), button("btnPlay", 35, "D", A::onPlayClick)}},
        {"overAlert",
         {text("txt1", 12, "I"), text("txt2", 13, "I")},
         {plain("btnCool", A::onOkClick), button("btnPlay", 35, "D", A::onPlayClick)}},
        notice("leaderAlert", 12, "W", A::onOkClick),
        {"leaderBoardAlert", {text("txt1", 12, "J")}, {button("btnCool", 33, "K", A::onCoolClick)}},
        // ---- The end of a vote batch, over the voting screen
        {"endVote",
         {text("votemc/txt1", 12, "B"), text("votemc/txt2", 14, "B")},
         {button("btnKeepVote", 36, "B", A::keepVoting), button("btnOtherChallenge", 36, "C", A::showAllVote),
          button("btnParticipate", 36, "D", A::showParticipateContest),
          button("btnCustomers", 39, "D", A::onCustomers), button("btnFashion", 3, "G", A::showSpecialEvent)},
         Setup::endVote},
        // ---- The voting screen's notices
        {"voteIntro", {text("mcIntro/txt1", 12, "D"), text("mcIntro/txt2", 13, "D")}, {}, Setup::tapAnywhere},
        {"nextAlert", {text("txt", 12, "E")}, {}, Setup::tapAnywhere},
        {"rewardAlert",
         {text("txt1", 12, "N"), text("txt2", 13, "N")},
         {button("btnYes", 35, "G", A::onRewardAlertClick), button("btnNo", 35, "H", A::discardNo)}},
        {"voteAlert",
         {text("txt1", 12, "H"), text("txt2", 13, "H")},
         {button("btnCool", 33, "K", A::onCoolClick)},
         Setup::firstPage},
    };
    return table;
}

// The match is exact and case-sensitive, and the first matching row wins. The pointer leads into
// the static table, so the caller must not free it; null means the caller has to fall back, for
// which pendingState() exists.
const State* stateOf(const std::string& label) {
    const std::vector<State>& t = states();
    auto it = std::find_if(t.begin(), t.end(), [&](const State& s) { return s.label == label; });
    return it == t.end() ? nullptr : &*it;
}

// Kept apart from the table, so states() does not list it and stateOf("pending") returns null.
const State& pendingState() {
    static const State pending{"pending", {}, {button("btnCool", 33, "K", Action::onClick)}};
    return pending;
}

// Starts from an empty Closing, which means a plain close, and each case sets only what differs.
// For example, onCoolClick with currentScreen "finalScreen" gives clearLabel and the hub as next,
// while on a screen with no branch of its own it gives clearLabel and no next.
Closing closing(Action action, const ClosingState& s) {
    Closing c;
    const Destination hub{"challengeScreen", "introScreen"};
    switch (action) {
        case Action::onClick:
            c.clearLabel = true;
            break;
        case Action::onCoolClick:
            c.clearLabel = true;
            // Closing over the voting list names that same screen as the destination, so the list
            // is requested anew and not merely uncovered.
            if (s.currentScreen == "voteThemeScreen")
                c.next = Destination{"voteThemeScreen", "challengeScreen"};
            else if (s.currentScreen == "finalScreen")
                c.next = hub;
            break;
        // Unlike onClick and onCoolClick, this leaves the follow-up label as it is and goes to the
        // hub whatever the current screen.
        case Action::onOkClick:
            c.next = hub;
            break;
        // The player returns to the kind of list the refused entry belongs to: the fashion-week
        // list when spclThemeTapped is set, otherwise the ordinary one.
        case Action::onRejectOKCLICk:
            c.next = Destination{s.spclThemeTapped ? "fashionThemeScreen" : "themeScreen", "challengeScreen"};
            break;
        case Action::onPlayClick:
            c.next = Destination{"levelSelect", "challengeScreen"};
            break;
        case Action::onlockOkRedirectCLICk:
            c.next = Destination{s.isStoryShown ? "levelSelect" : "storyScreen", "challengeScreen"};
            break;
        case Action::onlockOKCLICk:
            break;
        case Action::discardNo:
            c.clearTap = true;
            break;
        // These actions have their own steps in the dialog and get the empty Closing. They are
        // listed without a default, so a compiler that warns about unhandled enum values points
        // here when an Action is added.
        case Action::onYesClick:
        case Action::onNoClick:
        case Action::discardYes:
        case Action::onSignIn:
        case Action::showAllChallenge:
        case Action::showVoteTheme:
        case Action::onCustomers:
        case Action::onFeedback:
        case Action::reSubmitContest:
        case Action::showSpecialEvent:
        case Action::keepVoting:
        case Action::showAllVote:
        case Action::showParticipateContest:
        case Action::onRewardAlertClick:
            break;
    }
    return c;
}

}  // namespace votepopup
