#pragma once
// GarmentLedger: the coin bookkeeping and the career order score of the design in hand. It moves
// the studio's provisional wallet (inGameCoins of GameObj) and the coins spent, holds one price
// slot for the colour, the pattern, the print and the texture, counts the accessories and what the
// fourth and later ones cost, keeps the summary typeArray for the output screen and, in the
// career, turns the order's hints and the cut's style into a percent and hearts.
//
// The design object (GarmentClass) derives from it and calls it after every placement, tint and
// removal; the colour palette calls it once when it first opens in a design; the output screen
// reads and resets the statics. No display code: the order in hand comes from StudioLinks, the
// hints from the order's rows in the database, the cut's part from TrialScreen::canvasScore.
#include <string>

#include "state/Int32.h"

// Summary of the elements on the design (typeArray of GarmentClass).
struct GarmentTypeSummary {
    std::string Pattern, Print, Texture;  // categories of the elements on the design
    Int32 PatternCoin = 0, PrintCoin = 0, TextureCoin = 0;
    Int32 ColorCoin = 0;         // last colour picked for the base (career)
    Int32 PatternColorCoin = 0;  // last colour picked for the pattern tint (career)
    Int32 AccCoin = 0;           // prices of the accessories on the design (career)
    std::string Color;           // always empty
    bool operator==(const GarmentTypeSummary&) const = default;
};

class GarmentLedger {
  public:
    // ---- Shared statics (reset by the garment picker's entry and by a production)
    static Int32 accessoryCount;
    static Int32 accCostAfter3;
    static GarmentTypeSummary typeArray;
    static bool isColorAdded;
    static bool isPatternAdded;
    static bool isPrintAdded;
    static bool isTextureAdded;
    // The picker's entry: wallet = totalCoins, spent, percent, counts and flags back to 0.
    static void startDesign();

    // Extra charge of a pattern on top of its row price.
    static constexpr int kPatternExtra = 50;

    // ---- Bookkeeping
    // Career: state "add" or "remove"; coin the price; type the element's category ("Color" for
    // colours); objType the kind ("Color", "Pattern", "Print", "Texture", "Accessory") or a
    // tutorial token ("red1", "broches2", "block6").
    void calculateScore(const std::string& state, int coin, const std::string& type,
                        const std::string& objType);
    // Contests: the same wallet moves, no score.
    void reduceCoins(const std::string& state, int coin, const std::string& type, const std::string& objType);
    void calculateHearts();
    // The coin check before a charge: the wallet holds at least price.
    static bool canAfford(int price);

    // ---- Per design
    Int32 colorPrevScore = 0;
    Int32 patternPrevScore = 0, printPrevScore = 0, texturePrevScore = 0;
    double toatalAccCoins = 0;
    Int32 patternScore = 0, printScore = 0, textureScore = 0, accessoryScore = 0;
    Int32 colorScore = 0;
    std::string Hint100_1, Hint100_2, Hint60, Hint40, Hint10;

    // The kind a tutorial token stands for ("red1" is a colour ...); a kind stands for itself.
    static std::string kindOf(const std::string& objType);
    // Tier of a category against the hints last read: 60, 40, 20, 10, or 0 for none.
    int tierOf(const std::string& category) const;

  private:
    void moveWallet(bool add, int coin, const std::string& type, const std::string& kind, bool career);
    void readHints();
    Int32* slotOf(const std::string& kind);
    Int32* scoreOf(const std::string& kind);
};
