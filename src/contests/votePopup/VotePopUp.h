#pragma once
// VotePopUp ("addVotePopup", closed with "removeVotePopup"): the contest dialog, the one popup that
// carries every short dialog of the contests: the entry fee, the upload refused, the order board's
// Submit reminders, leaving a design, the lock and unlock notices and the alerts other screens raise
// (no internet, no contests, empty lists). Game makes a new dialog for every "addVotePopup", places it
// on the label of the request (showLabel) and calls checkFrameNum, which applies that label's row of
// the state table (VotePopupStates.h). A new dialog takes the place of one still open (Game holds one)
// and starts with no follow-up label, so the next close cannot act on what the old one left.
#include <memory>
#include <string>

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
    // The after-upload states: the follow-up, the refresh, the prices and the one-second countdown.
    void afterSubmission();
    void updateTimer();
    void afterUploadAction(votepopup::Action action);

    std::string label_;
    const votepopup::State* state_ = nullptr;
    bool closed_ = false;
    std::shared_ptr<platform::Timer> timer_;
};
