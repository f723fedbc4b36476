#pragma once
// PopUp: the message popup (open id "addPopUp", close id "removePopUp"), one labelled state per
// message: confirmations (startOver, finish, removeOrder, exit), shortages (coins, gems), notices
// with one OK (unlock2, unlockPopup, lockPopup, snap, dailyBonusRecieve, feedback2, and saveFailed,
// which tells the player that a game action could not be saved and was not done) and two forms
// (feedback, which posts to the feedback server and moves itself to feedback2, and incentive, the
// rate-to-unlock offer). Game shows the requested label and calls checkFrameNum, which wires that
// state; the texts and shown children of each state are the rules of PopUpRules.h.
//
// The calls into open screens (finish, redo, the rate refresh) go through the container's screen
// fields to the hooks below, which the studio and career folders install for their own screens.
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

    // ---- Hooks into the screens above the shell (null: the call is logged and skipped)
    // finishGarment of the career board (customerOrderScreen), the contest board
    // (challengeOrderScreen) and the production screen (productionScreen).
    static std::function<void(Screen&)> careerFinishGarment, contestFinishGarment, productionFinishGarment;
    // resetDB of the career board and of the contest board.
    static std::function<void(Screen&)> careerResetDB, contestResetDB;
    // The garment picker's (trialScreen) refresh that shows every cut unlocked. (The city map's
    // refresh is Game::handleButtons, which the rate link calls too.)
    static std::function<void(Screen&)> pickerShowUnlocked;
    static void restoreDefaults();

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
    void setUpSaveFailed();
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
    void callScreen(const std::function<void(Screen&)>& hook, const ScreenPtr& target, const char* what);

    // The form's own listeners, apart from the popup's scope so the form can unwire them alone.
    platform::ListenerScope formScope_;
    platform::ListenerScope submitScope_;
    bool submitEnabled_ = false;
    platform::HttpClient::RequestId feedbackRequest_ = 0;
};
