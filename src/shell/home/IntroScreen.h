#pragma once
// IntroScreen: the home screen ("introScreen"), the first screen after the teaser and the one the
// hub returns to. It plays the menu music, holds the sound toggle (SoundBtn), the more-games
// button with its badge and Continue, and on every arrival asks the contest server for the
// running contests and the vote list and records the contest unlock. Game makes a new one each
// time the id arrives; its rules are in HomeRules.h.
#include <memory>

#include "shell/screens/Screen.h"

class VolumeControl;
class PushNotificationUI;

class IntroScreen : public Screen {
  public:
    explicit IntroScreen(ScreenContext& context);

    // Removes the click handlers of Continue, the sound toggle and the more-games button.
    void removeListeners() override;
    // Clears the badge, only while the network is available.
    void hidePushNotificationUI();

  protected:
    void setUp() override;

  private:
    void onContinue();
    void onMoreGames();
    void sendContestRequests(bool withLang);

    std::shared_ptr<VolumeControl> soundBtn_;
    std::shared_ptr<PushNotificationUI> badge_;
};

// The badge on the more-games button: state "hide" shows nothing; state "show" shows
// DocumentClass::pushNotificationNum in its text `badgeId`, centred, over its background `bg`.
class PushNotificationUI : public platform::MovieClip {
  public:
    PushNotificationUI();
    static void registerSymbol();
};
