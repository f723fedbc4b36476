#pragma once
// VotePopUp ("addVotePopup", closed with "removeVotePopup"): the contest dialog, the one popup that
// carries every short dialog of the contests: the entry fee, the upload refused, the order board's
// Submit reminders, the end of a vote batch with its reward, the voting screen's notices, leaving a
// design, the lock and unlock notices and the alerts other screens raise (no internet, no contests,
// empty lists). Game makes a new dialog for every "addVotePopup", places it
// on the label of the request (showLabel) and calls checkFrameNum, which applies that label's row of
// the state table (VotePopupStates.h). A new dialog takes the place of one still open (Game holds one)
// and starts with no follow-up label, so the next close cannot act on what the old one left.
//
// Covered dialogs: the container keeps one dialog, so a dialog opened over this one ends it. The one
// road on which something else opens over a live dialog and leads on from there is Keep voting of
// "endVote": the next voting screen opens over it, and the dialog closes itself (without a follow-up)
// as soon as the container is asked for that screen, so it never lingers unreachable beneath. Until
// then (the page is on its way, or the player cancelled the wait) it stays current and answers.
#include <memory>
#include <string>
#include <vector>

#include "contests/votePopup/VotePopupStates.h"
#include "shell/screens/Screen.h"

class VotePopUp : public Popup {
  public:
    explicit VotePopUp(ScreenContext& context);

    // The state of label, or the pending state for a label the dialog has no row or art for.
    void showLabel(const std::string& label) override;
    void checkFrameNum() override;

    // The label the dialog was opened at.
    const std::string& label() const { return label_; }
    void removeListeners() override;

    // The vote batches whose reward has been credited in this run (VoteRewardRules.h), oldest first.
    static std::vector<std::string> paidVoteBatches;
    static void restoreDefaults();

  protected:
    void setUp() override;

  private:
    void apply(const votepopup::State& state);
    void act(votepopup::Action action);
    void close();
    void closeBy(votepopup::Action action);
    // Charges the fee of the contest in hand and opens the order board, or the message popup when the
    // wallet is short. free: the free state (its analytics differ).
    void chargeFee(bool free);
    void discardYes();
    void votingListRequest();
    void noInternet();
    void refreshContestList();
    void openContestList();
    // The after-upload states: the follow-up, the refresh, the prices and the one-second countdown.
    void afterSubmission();
    void updateTimer();
    void afterUploadAction(votepopup::Action action);
    // "endVote": the reward of the page shown, credited once per batch; its buttons.
    void endVote();
    void endVoteAction(votepopup::Action action);
    // Closes the dialog once the container is asked for the next voting screen.
    void closeUnderNextVoteScreen();

    std::string label_;
    const votepopup::State* state_ = nullptr;
    bool closed_ = false;
    bool closeWhenCovered_ = false;
    std::shared_ptr<platform::Timer> timer_;
};
