#pragma once
// DailyBonusScreen: the daily-bonus popup (open id "addDailyBonus", close id "removeDailyBonus").
// On arrival it shows the five days of the streak (displayReward), credits today's bonus once and
// saves both stores; the claim (collectAllBonus) closes it and confirms with the message popup at
// "dailyBonusRecieve", the close (crossAllBonus) only closes it. The hub and the tutorial's end
// open it when the rules of DailyBonusRules.h say so.
#include "shell/screens/Screen.h"

class DailyBonusScreen : public Popup {
  public:
    explicit DailyBonusScreen(ScreenContext& context) : Popup(context, "DailyBonusScreen", "addDailyBonus") {}
    void displayReward();
    void collectAllBonus();
    void crossAllBonus();

  protected:
    void setUp() override;
};
