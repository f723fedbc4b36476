#pragma once
// IngameStatics: the statics of the decorating screen (IngameScreen) that the design object and
// its ledger read. IngameScreen derives from this class, so it is reached as IngameScreen::showColor.
#include <string>

class IngameStatics {
  public:
  protected:
    IngameStatics() = default;

  public:
    // Which strip pair is open: "" (colour or accessory tab), "pattern" (a colour then tints the
    // pattern container) or "print".
    static std::string showColor;
};
