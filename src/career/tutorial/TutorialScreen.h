#pragma once
// TutorialScreen: the short guide to an order's road ("addTutorialScreen"), opened by the mode hub until
// it has been seen and by the settings popup on request. It shows pages 5, 6, 7, 8 and 10 of its art
// (the story's pages and page 9 are passed over); Next turns them, Skip leaves early. Finishing or
// skipping marks it seen, asks for the banner, saves, closes it, and opens a daily bonus that is due.
// The back key closes it without marking it seen. Rules: TutorialRules.h.
#include "shell/screens/Screen.h"

class TutorialScreen : public Popup {
  public:
    explicit TutorialScreen(ScreenContext& context);

    int page() const { return currentFrame(); }
    void onNext();
    void onSkip();

  protected:
    void setUp() override;

  private:
    void showPage(int page);
    void finish();
    bool finished_ = false;
};
