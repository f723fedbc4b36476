#pragma once
// GamePlayIntroScreen: the one-page introduction to the game ("gamePlayIntroScreen"), opened by
// the home screen's Continue until it has been shown once. It marks itself shown and saves the
// moment it opens; Next opens the mode hub. Its rules are in GameIntroRules.h.
#include "shell/screens/Screen.h"

class GamePlayIntroScreen : public Screen {
  public:
    explicit GamePlayIntroScreen(ScreenContext& context);

  protected:
    void setUp() override;
};
