#pragma once
// TrialStatics: the statics of the garment picker (TrialScreen) that other studio code reads
// before and apart from the picker itself: the cut's part of the order score and the music
// choice. TrialScreen derives from this class, so both are reached as TrialScreen::canvasScore.
#include "state/Int32.h"

class TrialStatics {
  public:
  protected:
    TrialStatics() = default;

  public:
    static Int32 canvasScore;  // 0, 10, 20 or 40; the ledger zeroes it for tutorial customers
    static Int32 soundCount;   // 1 or 2
};
