/*
 * Turns a tap into analytics, muting and the stored flag, then returns the state to show.
 */
#include "shell/sound/SoundToggle.h"

#include "shell/sound/SoundManager.h"

namespace soundtoggle {

int onTap(int shownState, bool& soundState, const std::string& label, const Track& track) {
    if (shownState == kOn) {
        // Calling an empty std::function would throw.
        if (track) track("Sound OFF", "Source", label);
        SoundManager::callBack().muteAllMusic();
        soundState = false;
        return kOff;
    }
    if (track) track("Sound ON", "Source", label);
    SoundManager::callBack().unMuteAllMusic();
    soundState = true;
    return kOn;
}

}  // namespace soundtoggle
