#pragma once
// StoryScreen: the four-page brief ("storyScreen") that the career shows once, before the city map opens
// for the first time. It marks itself seen and saves the moment it opens (leaving it early still counts);
// Next turns the pages and, on the last one, opens the city map, as does Tour, which also asks for the
// banner. Rules: StoryRules.h.
#include "shell/screens/Screen.h"

class StoryScreen : public Screen {
  public:
    explicit StoryScreen(ScreenContext& context);

    int page() const { return currentFrame(); }
    void onNext();
    void onTour();

  protected:
    void setUp() override;

  private:
    void showTexts();
    bool left_ = false;
};
