#pragma once
// PastThemeScreen ("pastThemeScreen"): the finished contests the contest server reported for the
// player (GameObj::pastContestArray), one PastContestTab row each ("contestTheme_" + position from 1)
// with the theme and the player's rank, medals for ranks 1 to 3, striped bands and the promo bands
// of fashion-week contests, scrolling under a mask below the title band. A row's button asks the
// server for that contest's leaderboard under the loading overlay; the container loads its pictures
// and opens the leaderboard. Opened by the container (showPrevContestScreen) after the hub's
// past-winners request, and by Back on the leaderboard; Back leads to the hub. The rank rules are
// PastListRules'.
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/Screen.h"

namespace platform {
class PictureLoader;
class ScrollList;
class Sprite;
}  // namespace platform

class PastThemeScreen : public Screen {
  public:
    explicit PastThemeScreen(ScreenContext& context);
    ~PastThemeScreen() override;
    void handleText() override;
    void removeListeners() override;

  protected:
    void setUp() override;

  private:
    void buildRow(size_t index);
    void loadPromoBand(size_t from);
    void setUpScroll();
    void showLeaderboard(size_t index);
    void goBack();

    std::vector<std::shared_ptr<platform::MovieClip>> rows_;
    std::shared_ptr<platform::Sprite> holder_, container_;
    std::unique_ptr<platform::ScrollList> scroll_;
    std::unique_ptr<platform::PictureLoader> bandLoader_;
};
