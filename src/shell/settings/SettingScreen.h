#pragma once
// SettingScreen: the settings popup (open id "settingScreen", close id "removeSettingScreen"),
// opened from the hub and the city map: the sound toggle, the share, rate and more-games links,
// the tutorial, the feedback form and the achievements view. The links are the outside-link
// operations of ShellServices; the popup decides its opening analytics, the feedback and
// tutorial entries and the sign-in detour of the achievements button.
#include <memory>

#include "shell/screens/Screen.h"

class VolumeControl;

class SettingScreen : public Popup {
  public:
    explicit SettingScreen(ScreenContext& context) : Popup(context, "SettingScreen", "settingScreen") {}
    ~SettingScreen() override;
    void handleText() override;
    // After a completed sign-in or sign-out: the achievements view when the player asked for it.
    void settingStateChange();
    void removeListeners() override;

  protected:
    void setUp() override;

  private:
    void onFeedback();
    void onAchievement();
    std::shared_ptr<VolumeControl> soundBtn_;
};
