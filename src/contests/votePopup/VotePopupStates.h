#pragma once
// VotePopupStates: the states of the contest dialog as one table, one row per frame label: the texts
// it writes (a text of the language table, or a number of the game state), its buttons with their
// captions and the action each runs, and what its set-up does beyond that. VotePopUp applies the row
// of the label it was opened at; a later state is a new row (and, when it needs one, a new Setup or
// Action). The close actions that several states share are a pure function of the state they read,
// so their outcomes are a table too. Nothing here draws.
#include <optional>
#include <string>
#include <vector>

namespace votepopup {

// What a tap on a button of the dialog does.
enum class Action {
    // The shared close actions.
    onClick,                // clear the follow-up label; close
    onCoolClick,            // clear the follow-up label; close; a fresh voting list or the hub by the screen
    onOkClick,              // close; the hub
    onRejectOKCLICk,        // close; the contest list
    onPlayClick,            // its analytics; close; the city map
    onlockOkRedirectCLICk,  // close; the city map, or the story when it was never shown
    onlockOKCLICk,          // close
    discardNo,              // forget the message popup's choice; close
    // The fee question.
    onYesClick,  // close; charge the fee
    onNoClick,   // its analytics; close
    // Leaving a design.
    discardYes,  // close the dialog and the message popup; the city map or the voting list
    // The sign-in request.
    onSignIn,  // the game-service sign-in, once; close
    // The after-upload states.
    showAllChallenge,  // the ordinary contest list (or the hub and the lock notice)
    showVoteTheme,     // the voting-list request; the dialog stays until its reply
    onCustomers,       // the career: the city map or the story
    onFeedback,        // the feedback form over the dialog
    reSubmitContest,   // close (the follow-up opens the list); the fee state of the same contest
    showSpecialEvent,  // the fashion-week list
    // The end of a vote batch.
    keepVoting,              // the next page of the same contest; the dialog stays until it opens
    showAllVote,             // the voting-list request; the dialog stays until its reply
    showParticipateContest,  // close; the ordinary contest list (or the hub and the lock notice)
    // The voting screen's first Back.
    onRewardAlertClick,  // close; the voting-list request
};

// What a state's set-up does besides its texts and buttons.
enum class Setup {
    none,
    deductionAlert,      // the fee in priceMC
    deductionFreeAlert,  // no question: the free fee is charged at once
    contestListRefresh,  // the running-contest list is asked for again
    lockedNotice,        // its analytics event
    unlockedNotice,      // its analytics event
    afterSubmission,     // the follow-up label, the list refresh, the countdown, the prices
    endVote,             // the follow-up label, the reward of the page shown and credited
    tapAnywhere,         // a tap anywhere on the dialog runs onClick
    firstPage,           // pageNum back to 1
};

// Where a written text comes from.
enum class Source { table, challengeHeartNeed, storedHeart };

struct Text {
    std::string child;  // path under the dialog ("txt", "priceMC/txt")
    int record = 0;     // the text record.letter of the language table when source is table
    std::string letter;
    Source source = Source::table;
};

struct Button {
    std::string child;
    std::optional<Text> caption;  // none: the caption the art gives the button stays
    Action action;
};

struct State {
    std::string label;
    std::vector<Text> texts;
    std::vector<Button> buttons;
    Setup setup = Setup::none;
};

// The row of a label; null for a label the dialog has no state for (yet).
const State* stateOf(const std::string& label);
// Every row, in the order of the table.
const std::vector<State>& states();
// The row the dialog uses for a label it has no state for: a short note and OK (onClick), so a flow
// that opens a state of a later part of the game can still go on.
const State& pendingState();

// Where a close action leads once the dialog is closed.
struct Destination {
    std::string id;
    std::string previousScreen;
    bool operator==(const Destination&) const = default;
};
struct Closing {
    bool clearLabel = false;  // votePopupLabel emptied before the close
    bool clearTap = false;    // currentTap emptied
    std::optional<Destination> next;
    bool operator==(const Closing&) const = default;
};
// What the game state says at the close.
struct ClosingState {
    std::string currentScreen;  // DocumentClass::CurrentScreen
    bool spclThemeTapped = false;
    bool isStoryShown = false;
};
// The outcome of a shared close action (onClick to discardNo); the other actions have their own steps.
Closing closing(Action action, const ClosingState& state);

}  // namespace votepopup
