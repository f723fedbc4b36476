#pragma once
// TipScreen: the tip popup ("tipPopup"), a reminder of what the garment is for. In the career it
// shows the customer's portrait, the order's event, the customer's tip and, for the first eleven
// customers, an extra hint in brackets (and counts as a hint used for the analytics and the
// achievements); in contests it shows the contest's theme. A tap anywhere closes it
// ("removeTipPopup"). Game opens it for the garment picker and the decorating screen, over them.
#include "shell/screens/Screen.h"

class TipScreen : public Popup {
  public:
    explicit TipScreen(ScreenContext& context);

    void alignScreen();
    void displayText();
    void handlePsstText();

  protected:
    void setUp() override;

  private:
    void showTheme();
    void stack(bool career);
};
