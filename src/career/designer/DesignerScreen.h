#pragma once
// DesignerScreen: the designer's message popup of the career (open id "addDesignerScreen", close
// id "removeDesignerScreen"). Game shows it at a frame label and calls checkFrameNum: at a city's
// welcome ("PARIS1") the button clears showDesignerScreen and opens the customer list again; at
// a city-done label ("LA2") the career moves to the next city when the popup opens, and the
// button copies that city's production times and opens its customer list. The customer list's
// designer trigger and the reward screen open it; the back key leaves it open. An unknown label
// shows the designer alone and the button only closes.
#include "shell/screens/Screen.h"

class DesignerScreen : public Popup {
  public:
    DesignerScreen(ScreenContext& context, const std::string& id);
    void checkFrameNum() override;

  private:
    void moveNext();
    void showLevelSelect();
    void closeAndOpenList();
};
