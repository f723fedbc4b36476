#pragma once
// The rule of the sound toggle (VolumeControl) as a plain function, shared by the home screen
// and the settings popup: the state it shows for a sound state, and what a tap does.
#include <functional>
#include <string>

namespace soundtoggle {

// The toggle's child `volumeControl` shows state 1 for sound on and state 2 for sound off.
inline constexpr int kOn = 1;
inline constexpr int kOff = 2;
inline int stateFor(bool soundState) {
    return soundState ? kOn : kOff;
}

// Analytics of a tap: category, action, label.
using Track = std::function<void(const std::string&, const std::string&, const std::string&)>;

// A tap, decided by the state shown (not by soundState): on -> "Sound OFF", mute everything,
// soundState false; off -> "Sound ON", unmute, soundState true. label is the screen that holds
// the toggle (DocumentClass::currentScreenforSoundBtn). Gives the state to show now.
int onTap(int shownState, bool& soundState, const std::string& label, const Track& track);

}  // namespace soundtoggle
