#pragma once
// VolumeControl: the sound toggle placed in the home screen (child SoundBtn) and the settings
// popup. Bound to the symbol "VolumeControl"; its child `volumeControl` shows state 1 for sound
// on and 2 for sound off, and a tap on it mutes or unmutes everything (soundtoggle::onTap).
// The screen that holds it hands it the run's services for the tap's analytics, shows the state
// for DocumentClass::soundState on arrival, and calls removeVolumeListener from its removeListeners.
#include <memory>

#include "platform/anim/ListenerScope.h"
#include "platform/display/MovieClip.h"

class ShellServices;

class VolumeControl : public platform::MovieClip {
  public:
    VolumeControl();

    // Makes every instance of the symbol "VolumeControl" a VolumeControl (once per process).
    static void registerSymbol();

    // The services the tap reports to (the holding screen's); none set: the tap reports nothing.
    void setServices(ShellServices& services) { services_ = &services; }
    // Wires the tap once the toggle is on a display list with its art.
    void init();
    void addVolumeListener();
    void removeVolumeListener();
    // Shows state 1 (sound on) or 2 (sound off).
    void showState(int state);
    int shownState() const;
    void onMute();

  private:
    std::shared_ptr<platform::MovieClip> control() const;
    platform::ListenerScope scope_;
    ShellServices* services_ = nullptr;
};
