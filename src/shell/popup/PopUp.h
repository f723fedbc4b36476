#pragma once
// PopUp: the message popup (open id "addPopUp", close id "removePopUp"), one labelled state per
// message. Game shows the requested label and calls checkFrameNum, which wires that state. This
// build has the state "exit", the back key's question whether to leave the game: Yes closes
// and ends the app, No hides the banner and exit adverts and closes, the promotion opens the
// promoted game's page (online) or the no-internet alert. The other states come with their
// screens.
#include "shell/screens/Screen.h"

class PopUp : public Popup {
  public:
    PopUp(ScreenContext& context, const std::string& id) : Popup(context, "PopUp", id) {}
    void checkFrameNum() override;

  private:
    void setUpExit();
    void close();
};
