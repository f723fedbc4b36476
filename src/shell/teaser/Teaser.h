#pragma once
// Teaser: the start clip that Game shows for the first 600 ms (screen id "teaser"). It only
// plays its art; the container's timer moves on to the home screen.
#include "shell/screens/Screen.h"

class Teaser : public Screen {
  public:
    Teaser(ScreenContext& context, const std::string& id) : Screen(context, "Teaser", id) {}

  protected:
    void setUp() override;
};
