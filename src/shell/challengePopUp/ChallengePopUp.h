#pragma once
// ChallengePopUp: the one-time introduction of a mode or list (open id "addChallengePopUp", close
// id "removeChallengePopUp"), one state per introduction: "challenge", "vote", "winner",
// "normalMode", "fashionWeek". The screen that owns an introduction decides when it is due and
// saves that it was shown; this popup only shows the message and closes on either button.
#include <string>
#include <vector>

#include "shell/screens/Screen.h"

class ChallengePopUp : public Popup {
  public:
    ChallengePopUp(ScreenContext& context, const std::string& id) : Popup(context, "ChallengePopUp", id) {}
    void checkFrameNum() override;

    // The message and confirm caption of a state (otherData record and letter); empty record
    // (0) for a label that is not an introduction.
    struct Texts {
        int record = 0;
        std::string letter;
        int captionRecord = 33;
        std::string captionLetter = "J";
    };
    static Texts textsOf(const std::string& label);

  private:
    void close();
};
