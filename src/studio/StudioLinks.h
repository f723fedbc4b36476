#pragma once
// StudioLinks: what the studio's design object and its ledger read from the shell (the screen
// container Game and the root DocumentClass) and from the decorating screen around them. While
// nothing is installed current() gives GameStudioLinks, the game's own over the real statics and
// the live decorating screen; the tests of the design object and the headless design viewer
// install a PlainStudioLinks, whose fields are set directly and whose calls are recorded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Installed.h"

class StudioLinks : public platform::Installed<StudioLinks> {
  public:
    virtual ~StudioLinks() = default;

    // current() while nothing is installed: GameStudioLinks. The installed one is not owned.
    static StudioLinks& installedFallback();

    // PreviousScreen of DocumentClass: the garment screen id when the decorating screen opened.
    virtual std::string previousScreen() const = 0;
    // The cut number the garment picker stored for kind slot 1 to 11 (customerArray of Game).
    virtual int cutNumber(int slot) const = 0;
    // The order in hand: currentCustID and currentOrderID of Game.
    virtual std::string currentCustID() const = 0;
    virtual std::string currentOrderID() const = 0;
    // The decorating screen's coin text (coins of gemCountMc).
    virtual void showCoins(int32_t coins) = 0;
    // resetThumbnails of the decorating screen: the glow of a removed layer's thumbnail goes.
    virtual void resetThumbnails(int id, const std::string& type) = 0;
    // A NavigationEvent CHANGE_SCREEN on Game of type "popup" (the coins message).
    virtual void openPopup(const std::string& popup, const std::string& frameLabel) = 0;
};

class PlainStudioLinks : public StudioLinks {
  public:
    std::string previous = "dressScreen";
    std::vector<int> cuts = std::vector<int>(12, 1);  // index = kind slot
    std::string custID;
    std::string orderID = "ord1";
    // What the design asked of the screens.
    std::vector<int32_t> coinTexts;
    std::vector<std::pair<int, std::string>> thumbnailResets;
    std::vector<std::pair<std::string, std::string>> popups;

    std::string previousScreen() const override { return previous; }
    int cutNumber(int slot) const override {
        return slot >= 0 && slot < int(cuts.size()) ? cuts[size_t(slot)] : 1;
    }
    std::string currentCustID() const override { return custID; }
    std::string currentOrderID() const override { return orderID; }
    void showCoins(int32_t coins) override { coinTexts.push_back(coins); }
    void resetThumbnails(int id, const std::string& type) override { thumbnailResets.emplace_back(id, type); }
    void openPopup(const std::string& popup, const std::string& frameLabel) override {
        popups.emplace_back(popup, frameLabel);
    }
};
