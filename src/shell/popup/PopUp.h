#pragma once
// PopUp: the message popup (open id "addPopUp", close id "removePopUp"), one labelled state per
// message: confirmations (startOver, finish, removeOrder, exit), shortages (coins, gems), notices
// with one OK (unlock2, unlockPopup, lockPopup, snap, dailyBonusRecieve, feedback2, and saveFailed:
// the game could not write what the player asked for, so nothing was done) and two forms
// (feedback, which posts to the feedback server and moves itself to feedback2, and incentive, the
// rate-to-unlock offer). Game shows the requested label and calls checkFrameNum, which wires that
// state; the texts and shown children of each state are the rules of PopUpRules.h.
//
// The calls into open screens go to the live screen the container holds: the confirmed finish
// through the GarmentActions the boards and the production screen implement (ShellSeams.h), the
// confirmed re-do and the rate refresh through the virtuals of Screen (resetDB, ratingRecorded).
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Http.h"
#include "shell/screens/Screen.h"

namespace platform {
class ComboBox;
class TextField;
}  // namespace platform

class PopUp : public Popup {
  public:
    PopUp(ScreenContext& context, const std::string& id) : Popup(context, "PopUp", id) {}
    ~PopUp() override;
    void checkFrameNum() override;

    // The feedback form (tests read them).
    std::shared_ptr<platform::ComboBox> genderSelection, ageSelection;
    std::string _defEmail;
    // A feedback post is out and this popup waits for its reply.
    bool feedbackPending() const { return feedbackRequest_ != 0; }

  private:
    void close();
    void setTexts(bool contestMode = false);
    void setUpExit();
    void setUpStartOver();
    void setUpFinish();
    void setUpRemoveOrder();
    void setUpCoins();
    void setUpGems();
    void setUpOk();
    void setUpUnlockPopup();
    void setUpLockPopup();
    void setUpFeedback();
    void setUpIncentive();
    void gemsEvents(const std::string& category);
    void onVoteAndWin();
    void onPlay();

    // Feedback form
    std::shared_ptr<platform::TextField> field();
    void showPrompt();
    void enableSubmit();
    void disableSubmit();
    void wireField();
    void unwireForm();
    void submitFeedback();
    void feedbackAnswered(const platform::HttpReply& reply);
    void removeChoiceBoxes();
    // The finish of the garment in hand on target; logged and skipped when it is not open.
    void finishOn(const ScreenPtr& target, const char* what);

    // The form's own listeners, apart from the popup's scope so the form can unwire them alone.
    platform::ListenerScope formScope_;
    platform::ListenerScope submitScope_;
    bool submitEnabled_ = false;
    platform::HttpClient::RequestId feedbackRequest_ = 0;
};
