#pragma once
// The shell's small clips whose frame scripts the code supplies:
// - Shutter (symbol "Shutter", the flash of the contest snapshot, child `shutter` of the entry
//   screen): rests on frame 1; a snapshot plays it from frame 2; at frame 10 it calls showPopup
//   of the screen that holds it (a virtual of Screen, which the contests folder's screen
//   overrides) and goes back to frame 1.
// - RateLabel (symbol "RateLabel", the label inside the city map's rate-to-unlock button): state 1
//   shows no text, state 2 shows the offer's text (36 L).
// The more-games badge is PushNotificationUI beside the home screen.
#include "platform/display/MovieClip.h"

class Shutter : public platform::MovieClip {
  public:
    Shutter();
    static void registerSymbol();
    // Frame of the flash's end, where the popup is asked for.
    static constexpr int kFlashEnd = 10;
};

class RateLabel : public platform::MovieClip {
  public:
    RateLabel();
    static void registerSymbol();
};
