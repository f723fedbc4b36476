/*
 * Keeps wallet, coins spent and order score in step with each change to the design. calculateScore
 * moves the coins through moveWallet, reads the order's hints, rates the element, lets tutorial
 * customers override the result and ends with percent and hearts; reduceCoins stops after the
 * coins. The static counts and flags belong to the studio as a whole and start afresh in
 * startDesign, while price slots and part scores live in the object and start at 0 with each new
 * one.
 */
#include "studio/ledger/GarmentLedger.h"

#include <algorithm>

#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "studio/StudioLinks.h"
#include "studio/ingame/IngameStatics.h"
#include "studio/picker/TrialStatics.h"

Int32 GarmentLedger::accessoryCount = 0;
Int32 GarmentLedger::accCostAfter3 = 0;
GarmentTypeSummary GarmentLedger::typeArray;
bool GarmentLedger::isColorAdded = false;
bool GarmentLedger::isPatternAdded = false;
bool GarmentLedger::isPrintAdded = false;
bool GarmentLedger::isTextureAdded = false;

namespace {

bool isOneOf(const std::string& v, std::initializer_list<const char*> set) {
    return std::any_of(set.begin(), set.end(), [&](const char* s) { return v == s; });
}

// Tutorial customers scored by a fixed colour part instead of the hint tiers.
bool firstTutorial(const std::string& cust) {
    return isOneOf(cust, {"LA1", "LA2", "LA3", "LA4", "PARIS3"});
}
// This group gets a colour part of 60 or 40 and, unlike the first, keeps its canvas score in the
// sum.
bool secondTutorial(const std::string& cust) {
    return isOneOf(cust, {"LA6", "PARIS1", "PARIS2"});
}

}  // namespace

void GarmentLedger::startDesign() {
    // Designing spends from this copy; totalCoins itself isn't changed here.
    GameObj::inGameCoins = GameObj::totalCoins;
    GameObj::coinsSpent = 0;
    GameObj::orderPercent = 0;
    TrialStatics::canvasScore = 0;
    accCostAfter3 = 0;
    accessoryCount = 0;
    isColorAdded = isPatternAdded = isPrintAdded = isTextureAdded = false;
}

bool GarmentLedger::canAfford(int price) {
    // The exact amount is enough: 50 coins pay a price of 50.
    return GameObj::inGameCoins >= price;
}

// Unknown names pass through unchanged; moveWallet and scoreOf then find no match and do nothing
// for them.
std::string GarmentLedger::kindOf(const std::string& objType) {
    if (objType == "red1") return "Color";
    if (objType == "broches2") return "Accessory";
    if (objType == "block6") return "Print";
    return objType;
}

// Null for colours, which moveWallet settles beforehand, and for accessories, which add up instead
// of replacing one another.
Int32* GarmentLedger::slotOf(const std::string& kind) {
    if (kind == "Pattern") return &patternPrevScore;
    if (kind == "Print") return &printPrevScore;
    if (kind == "Texture") return &texturePrevScore;
    return nullptr;
}

// Colours have no entry: colorScore is set only by the tutorial rules in calculateScore.
Int32* GarmentLedger::scoreOf(const std::string& kind) {
    if (kind == "Pattern") return &patternScore;
    if (kind == "Print") return &printScore;
    if (kind == "Texture") return &textureScore;
    if (kind == "Accessory") return &accessoryScore;
    return nullptr;
}

void GarmentLedger::moveWallet(bool add, int coin, const std::string& type, const std::string& kind,
                               bool career) {
    const Int32 p = coin;
    if (kind == "Color") {
        if (!add) return;  // a tint is never taken away
        // A new colour replaces the last one, so only the difference is paid: going from 30 to 20
        // returns 10 to the wallet and lowers the coins spent by 10.
        Int32 h = colorPrevScore;
        GameObj::inGameCoins += h - p;
        GameObj::coinsSpent += p - h;
        // One slot serves base colour and pattern tint alike; showColor only decides which summary
        // field notes the price.
        colorPrevScore = p;
        if (career)
            (IngameStatics::showColor == "pattern" ? typeArray.PatternColorCoin : typeArray.ColorCoin) = p;
        return;
    }
    if (Int32* slot = slotOf(kind)) {
        // Texture can be the last choice in both selections because slotOf has already ruled out
        // every kind but these three.
        std::string& name = kind == "Pattern" ? typeArray.Pattern
                            : kind == "Print" ? typeArray.Print
                                              : typeArray.Texture;
        Int32& coins = kind == "Pattern" ? typeArray.PatternCoin
                       : kind == "Print" ? typeArray.PrintCoin
                                         : typeArray.TextureCoin;
        if (add) {
            // Placing an element pays back the one it replaces: a pattern of 80 over one of 50
            // takes 30 from the wallet and adds 30 to the coins spent.
            Int32 h = *slot;
            GameObj::inGameCoins += h - p;
            GameObj::coinsSpent += p - h;
            *slot = p;
            name = type;
            coins = p;
        } else {
            // Gives back the coin passed in, not the price in the slot, so the caller has to pass
            // what was charged.
            GameObj::inGameCoins += p;
            GameObj::coinsSpent -= p;
            *slot = 0;
            name.clear();
            coins = 0;
        }
        return;
    }
    if (kind == "Accessory") {
        if (add) {
            // Counted before the test, so the fourth accessory is the first to add to
            // accCostAfter3.
            accessoryCount += 1;
            GameObj::inGameCoins -= p;
            GameObj::coinsSpent += p;
            toatalAccCoins += double(coin);
            if (career && accessoryCount > 3) accCostAfter3 += p;
        } else {
            // Tested before the count drops, the mirror of the add: with four placed, removing one
            // still lowers accCostAfter3, and then three remain.
            if (career && accessoryCount > 3) accCostAfter3 -= p;
            accessoryCount -= 1;
            GameObj::inGameCoins += p;
            GameObj::coinsSpent -= p;
            toatalAccCoins -= double(coin);
        }
    }
}

void GarmentLedger::readHints() {
    // The two arrays run in parallel, so their order has to match: "hint" fills Hint100_1 and
    // "hint100" fills Hint100_2.
    std::string* fields[5] = {&Hint100_1, &Hint100_2, &Hint60, &Hint40, &Hint10};
    const char* columns[5] = {"hint", "hint100", "hint60", "hint40", "hint10"};
    const StudioLinks& links = StudioLinks::current();
    std::string cust = links.currentCustID(), order = links.currentOrderID();
    for (int i = 0; i < 5; ++i) {
        // Cleared first, so that without a connection or a matching row the hint is empty and not
        // left over from the previous order.
        fields[i]->clear();
        if (!DocumentGlobals::sqlConn) continue;
        // The column name comes from the fixed list above; the order's keys are bound.
        DocumentGlobals::sqlConn->selectTable(
            std::string("SELECT ") + columns[i] + " FROM orders WHERE custID = ? AND orderID = ?",
            {cust, order});
        if (DocumentGlobals::sqlConn->lastOutcome() == StatementOutcome::row)
            *fields[i] = DocumentGlobals::sqlConn->getResult().value_or("");
    }
}

// The best tier is tested first: a category named in both Hint100_2 and Hint40 counts 60, not 20.
int GarmentLedger::tierOf(const std::string& c) const {
    if (c.empty()) return 0;  // an empty hint matches nothing, an empty category neither
    if (c == Hint100_1 || c == Hint100_2) return 60;
    if (c == Hint60) return 40;
    if (c == Hint40) return 20;
    if (c == Hint10) return 10;
    return 0;
}

void GarmentLedger::calculateScore(const std::string& state, int coin, const std::string& type,
                                   const std::string& objType) {
    const bool add = state == "add";
    const std::string kind = kindOf(objType);
    moveWallet(add, coin, type, kind, true);

    readHints();
    // An add overwrites the part instead of raising it, so a second accessory of tier 40 leaves
    // the score at 40. A type that matches no hint changes nothing.
    if (Int32* score = scoreOf(kind)) {
        if (int tier = tierOf(type); tier > 0) {
            if (add)
                *score = tier;
            else
                *score -= tier;
        }
    }

    const std::string cust = StudioLinks::current().currentCustID();
    // The tutorial rules compare the raw objType with the first hint; kind would already have
    // turned "red1" into "Color".
    const std::string& k = objType;
    auto zeroKinds = [this] { patternScore = printScore = textureScore = accessoryScore = 0; };
    if (firstTutorial(cust)) {
        TrialStatics::canvasScore = 0;
        zeroKinds();
        if (add) {
            // orderPercent still holds the result of the previous call here, so once LA3 has
            // reached 100, further additions keep it there.
            if (cust == "LA3" && GameObj::orderPercent == 100)
                colorScore = 100;
            else
                colorScore = k == Hint100_1 ? 100 : 80;
            // For these two customers any texture completes the order, whatever the hint says.
            if ((cust == "LA2" || cust == "PARIS3") && k == "Texture") colorScore = 100;
        } else {
            colorScore = 80;
        }
    } else if (secondTutorial(cust)) {
        // Discards the tier stored above, so only the canvas and colour parts count: canvas 30 and
        // colour 60 make 90.
        zeroKinds();
        colorScore = k == Hint100_1 ? 60 : 40;
    }

    typeArray.AccCoin = toatalAccCoins;
    StudioLinks::current().showCoins(GameObj::inGameCoins);

    Int32 sum = TrialStatics::canvasScore;
    sum += accessoryScore;
    sum += patternScore;
    sum += printScore;
    sum += textureScore;
    sum += colorScore;
    // Capped at 100: canvas 20, pattern 60 and print 40 add up to 120 and give 100. It has to be
    // stored before calculateHearts, which reads it from GameObj.
    GameObj::orderPercent = std::min<int32_t>(sum, 100);
    calculateHearts();
}

void GarmentLedger::reduceCoins(const std::string& state, int coin, const std::string& type,
                                const std::string& objType) {
    // Any state other than "add" counts as a removal. Nothing is redrawn here, so the caller
    // refreshes the coin text.
    moveWallet(state == "add", coin, type, kindOf(objType), false);
}

// Each limit belongs to the lower step: 90 gives 4 hearts and 91 gives 5, 10 gives 1, and 0 or
// less gives none.
void GarmentLedger::calculateHearts() {
    const int32_t p = GameObj::orderPercent;
    GameObj::orderHearts = p > 90 ? 5 : p > 60 ? 4 : p > 30 ? 3 : p > 10 ? 2 : p > 0 ? 1 : 0;
}
