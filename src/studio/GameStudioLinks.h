#pragma once
// GameStudioLinks: StudioLinks over the shell's statics (DocumentClass::PreviousScreen, the order
// in hand and customerArray of Game) and navigation through Game. registerStudioScreens installs
// it. The decorating screen fills the two hooks while it is live, so the design object writes its
// coin text and clears a removed layer's thumbnail glow.
#include <functional>

#include "studio/StudioLinks.h"

class GameStudioLinks : public StudioLinks {
  public:
    static GameStudioLinks& instance();

    std::function<void(int32_t coins)> onShowCoins;
    std::function<void(int id, const std::string& type)> onResetThumbnails;

    std::string previousScreen() const override;
    int cutNumber(int slot) const override;
    std::string currentCustID() const override;
    std::string currentOrderID() const override;
    void showCoins(int32_t coins) override;
    void resetThumbnails(int id, const std::string& type) override;
    void openPopup(const std::string& popup, const std::string& frameLabel) override;
};
