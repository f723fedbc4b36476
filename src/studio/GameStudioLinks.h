#pragma once
// GameStudioLinks: StudioLinks over the shell's statics (DocumentClass::PreviousScreen, the order
// in hand and customerArray of Game), navigation through Game, and the live decorating screen
// (found by its id on the container) for the coin text and a removed layer's thumbnail glow.
// StudioLinks::current() gives it while no other links are installed.
#include "studio/StudioLinks.h"

class GameStudioLinks : public StudioLinks {
  public:
    std::string previousScreen() const override;
    int cutNumber(int slot) const override;
    std::string currentCustID() const override;
    std::string currentOrderID() const override;
    void showCoins(int32_t coins) override;
    void resetThumbnails(int id, const std::string& type) override;
    void openPopup(const std::string& popup, const std::string& frameLabel) override;
};
