#pragma once
// LevelSelect: the career's city map (screen id "levelSelect"). Twelve cities, each in its open
// or closed look with seven customer markers, scrolled vertically in seven pages by swipes; the
// hearts bar toward the next level; Home, settings, Collect Reward and, on Android while the
// remote configuration asks for it, the rate-to-unlock offer. Tapping an open city or a playable
// marker makes it the city in play, copies its production times into table items and opens its
// customer list; a closed city or a locked marker opens a lock message.
//
// On entry it runs the collect-rewards scan without its panel (RewardPopUp::silentScan) and shows
// Collect Reward when orders are collectable, opening the panel by itself at the first showing of
// the run. Game makes a new one at every "levelSelect"; it calls setMapColor() again on a counter refresh
// (refreshCounters), handleRewardVisibility() through DocumentClass, and handleButtons() once
// the player has rated (ratingRecorded, from the rate offer and the rating link). What the map
// shows comes from LevelSelectRules; the map keeps only its page index.
#include "shell/screens/Screen.h"

class LevelSelect : public Screen {
  public:
    LevelSelect(ScreenContext& context, const std::string& id);

    void setMapColor();
    // One city's markers and hearts label: mode 2 for an open city, 3 for a closed one.
    void changeFrame(int city, int mode);
    void handleCanvasEntry();
    void handleButtons();
    void handleRewardVisibility() override;
    void removeListeners() override;
    void refreshCounters() override { setMapColor(); }
    void ratingRecorded() override { handleButtons(); }

    int page() const { return page_; }

  protected:
    void setUp() override;

  private:
    void goToPage(int page);
    void onCityClick(int city, bool fromMarker);
    void onLockedCity(int city);
    void onSwipe(int offsetY);
    void showHearts();
    // The Collect Reward button by the latest scan, and the panel opened by itself once per run.
    void showCollectReward();

    // Listeners of the cities and markers, renewed at every drawing (removeListeners ends them too).
    platform::ListenerScope mapTaps_;
    // The Collect Reward button's tap, renewed whenever the button is shown again.
    platform::ListenerScope rewardTap_;
    int page_ = 1;
    bool rateOffer_ = false;
};
