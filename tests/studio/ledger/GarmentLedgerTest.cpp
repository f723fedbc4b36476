// The studio ledger as tables: wallet moves of every kind, the accessory count and the cost of
// the fourth and later accessories, slot replacement, the career score from the order's hints in
// the packaged database, the tutorial customers' fixed colour part, hearts, and the contest twin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/StateTestSupport.h"
#include "studio/StudioLinks.h"
#include "studio/ingame/IngameStatics.h"
#include "studio/ledger/GarmentLedger.h"
#include "studio/picker/TrialStatics.h"

namespace {

struct Call {
    const char* state;
    int coin;
    const char* type;
    const char* objType;
    int percent;  // expected after the call
    int hearts;
};

struct Ledger : ::testing::Test {
    statetest::TempDir storage;
    PlainStudioLinks links;
    GarmentLedger ledger;

    void SetUp() override {
        GameObj::restoreDefaults();
        GameObj::totalCoins = 1000;
        GarmentLedger::typeArray = {};
        GarmentLedger::startDesign();
        IngameStatics::showColor.clear();
        StudioLinks::setCurrent(&links);
        DocumentGlobals::sqlConn =
            std::make_unique<sqlconnect>("modivane.db", statetest::packagedAppFolder().str(), storage.str());
    }
    void TearDown() override {
        DocumentGlobals::sqlConn.reset();
        StudioLinks::setCurrent(nullptr);
    }
    void run(const std::vector<Call>& calls) {
        for (size_t i = 0; i < calls.size(); ++i) {
            const Call& c = calls[i];
            ledger.calculateScore(c.state, c.coin, c.type, c.objType);
            EXPECT_EQ(int(GameObj::orderPercent), c.percent) << "call " << i << " " << c.objType;
            EXPECT_EQ(int(GameObj::orderHearts), c.hearts) << "call " << i << " " << c.objType;
        }
    }
    int wallet() const { return GameObj::inGameCoins; }
    int spent() const { return GameObj::coinsSpent; }
};

TEST_F(Ledger, PickerEntryStartsTheWalletFromTheTotal) {
    EXPECT_EQ(wallet(), 1000);
    EXPECT_EQ(spent(), 0);
    EXPECT_FALSE(GarmentLedger::isColorAdded);
    EXPECT_TRUE(GarmentLedger::canAfford(1000));
    EXPECT_FALSE(GarmentLedger::canAfford(1001));
}

TEST_F(Ledger, FourthAndLaterAccessoriesAreCountedApart) {
    links.custID = "LA5";
    for (int price : {100, 100, 100, 50}) ledger.calculateScore("add", price, "bows", "Accessory");
    EXPECT_EQ(spent(), 350);
    EXPECT_EQ(wallet(), 650);
    EXPECT_EQ(int(GarmentLedger::accessoryCount), 4);
    EXPECT_EQ(int(GarmentLedger::accCostAfter3), 50);
    EXPECT_EQ(int(GarmentLedger::typeArray.AccCoin), 350);
    // The garment's score on production is what was spent less that.
    EXPECT_EQ(spent() - GarmentLedger::accCostAfter3, 300);
    // Removing one of the first three while four stand takes its price off.
    ledger.calculateScore("remove", 100, "bows", "Accessory");
    EXPECT_EQ(int(GarmentLedger::accCostAfter3), -50);
    EXPECT_EQ(int(GarmentLedger::accessoryCount), 3);
    EXPECT_EQ(spent(), 250);
    EXPECT_EQ(wallet(), 750);
    EXPECT_EQ(int(GarmentLedger::typeArray.AccCoin), 250);
}

TEST_F(Ledger, ASlotGivesBackTheOldPriceOnReplacement) {
    links.custID = "LA5";
    struct Step {
        const char* state;
        int price;
        const char* kind;
        const char* category;
        int wallet, spent;
    };
    const std::vector<Step> steps = {
        {"add", 100, "Print", "floral", 900, 100},       {"add", 80, "Print", "dots", 920, 80},
        {"add", 100, "Print", "floral", 900, 100},       {"add", 120, "Pattern", "stripes", 780, 220},
        {"remove", 120, "Pattern", "stripes", 900, 100}, {"add", 30, "Texture", "denim", 870, 130},
        {"add", 45, "Texture", "silk", 855, 145},        {"remove", 100, "Print", "floral", 955, 45},
    };
    for (const Step& s : steps) {
        ledger.calculateScore(s.state, s.price, s.category, s.kind);
        EXPECT_EQ(wallet(), s.wallet) << s.state << " " << s.kind << " " << s.price;
        EXPECT_EQ(spent(), s.spent) << s.state << " " << s.kind << " " << s.price;
    }
    const GarmentTypeSummary want{"", "", "silk", 0, 0, 45, 0, 0, 0, ""};
    EXPECT_EQ(GarmentLedger::typeArray, want);
}

TEST_F(Ledger, TheColourSlotIsSharedByTheBaseAndThePatternTint) {
    links.custID = "LA5";
    ledger.calculateScore("add", 50, "color", "Color");  // the palette's first opening
    ledger.calculateScore("add", 75, "Color", "Color");
    EXPECT_EQ(wallet(), 925);
    IngameStatics::showColor = "pattern";
    ledger.calculateScore("add", 20, "Color", "Color");
    EXPECT_EQ(wallet(), 980);
    EXPECT_EQ(spent(), 20);
    EXPECT_EQ(int(GarmentLedger::typeArray.ColorCoin), 75);
    EXPECT_EQ(int(GarmentLedger::typeArray.PatternColorCoin), 20);
    ledger.calculateScore("remove", 20, "Color", "Color");  // colours are never removed
    EXPECT_EQ(wallet(), 980);
}

// LA5 ord1: hint "funky", hint100 "funkyanimal", hint60 "geometric", hint40 "aztec".
TEST_F(Ledger, HintTiersOfTheOrderInHand) {
    links.custID = "LA5";
    TrialStatics::canvasScore = 40;  // a formal cut for a formal order
    run({
        {"add", 50, "color", "Color", 40, 3},
        {"add", 100, "funkyanimal", "Print", 100, 5},
        {"remove", 100, "funkyanimal", "Print", 40, 3},
        {"add", 30, "geometric", "Accessory", 80, 4},
        {"add", 30, "plain", "Accessory", 80, 4},  // no tier: the matching one still counts
        {"add", 30, "aztec", "Accessory", 60, 3},  // the last matching accessory sets the part
        {"add", 70, "funky", "Texture", 100, 5},   // capped at 100
        {"remove", 30, "geometric", "Accessory", 80, 4},
        {"remove", 30, "aztec", "Accessory", 60,
         3},  // 40 + (20 - 40 - 20) + 60 (the kind's part may fall below 0)
    });
    EXPECT_EQ(int(ledger.accessoryScore), -40);
    EXPECT_EQ(ledger.tierOf("funky"), 60);
    EXPECT_EQ(ledger.tierOf(""), 0);
}

TEST(Hearts, FromThePercent) {
    const std::vector<std::pair<int, int>> table = {{-5, 0}, {0, 0},  {1, 1},  {10, 1}, {11, 2}, {30, 2},
                                                    {31, 3}, {60, 3}, {61, 4}, {90, 4}, {91, 5}, {100, 5}};
    GarmentLedger ledger;
    for (auto [percent, hearts] : table) {
        GameObj::orderPercent = percent;
        ledger.calculateHearts();
        EXPECT_EQ(int(GameObj::orderHearts), hearts) << percent;
    }
}

struct Tutorial {
    const char* cust;
    std::vector<Call> calls;
};

// The tutorial customers score by a fixed colour part; the cut's part is dropped for the first five.
TEST_F(Ledger, TutorialCustomers) {
    const std::vector<Tutorial> tutorials = {
        {"LA1",
         {{"add", 50, "color", "Color", 80, 4},
          {"add", 30, "Color", "red1", 100, 5},
          {"add", 40, "bows", "Accessory", 80, 4}}},
        {"LA3",
         {{"add", 50, "color", "Color", 80, 4},
          {"add", 120, "floral", "Pattern", 100, 5},
          {"add", 40, "bows", "Accessory", 100, 5},
          {"remove", 40, "bows", "Accessory", 80, 4}}},
        {"PARIS3",
         {{"add", 50, "color", "Color", 80, 4},
          {"add", 60, "animal", "Print", 100, 5},
          {"remove", 60, "animal", "Print", 80, 4}}},
        {"LA2", {{"add", 50, "color", "Color", 80, 4}, {"add", 25, "denim", "Texture", 100, 5}}},
        // The second group keeps the cut's part (here 20) and gives 60 for the hinted kind.
        {"PARIS2", {{"add", 50, "color", "Color", 60, 3}, {"add", 70, "block", "block6", 80, 4}}},
        {"PARIS1",
         {{"add", 50, "color", "Color", 60, 3},
          {"add", 40, "broches", "broches2", 80, 4},
          {"remove", 40, "broches", "Accessory", 60, 3}}},
    };
    for (const Tutorial& t : tutorials) {
        SCOPED_TRACE(t.cust);
        SetUp();
        ledger = GarmentLedger{};
        links.custID = t.cust;
        TrialStatics::canvasScore = 20;
        run(t.calls);
        EXPECT_EQ(int(ledger.patternScore) + int(ledger.printScore) + int(ledger.textureScore) +
                      int(ledger.accessoryScore),
                  0);
    }
    // PARIS1's accessory is charged and counted like any other and refunds what it cost.
    EXPECT_EQ(spent(), 50);
    EXPECT_EQ(int(GarmentLedger::accessoryCount), 0);
}

TEST_F(Ledger, ContestsMoveTheSameCoinsAndKeepNoScore) {
    links.custID = "LA5";
    GameObj::orderPercent = 33;
    GameObj::orderHearts = 3;
    for (int price : {100, 100, 100, 50}) ledger.reduceCoins("add", price, "bows", "Accessory");
    ledger.reduceCoins("add", 120, "floral", "Pattern");
    ledger.reduceCoins("add", 50, "Color", "Color");
    ledger.reduceCoins("remove", 100, "bows", "Accessory");
    EXPECT_EQ(wallet(), 1000 - 350 - 120 - 50 + 100);
    EXPECT_EQ(spent(), 420);
    EXPECT_EQ(int(GarmentLedger::accessoryCount), 3);
    EXPECT_EQ(int(GarmentLedger::accCostAfter3), 0);
    EXPECT_EQ(GarmentLedger::typeArray.Pattern, "floral");
    EXPECT_EQ(int(GarmentLedger::typeArray.PatternCoin), 120);
    EXPECT_EQ(int(GarmentLedger::typeArray.ColorCoin), 0);
    EXPECT_EQ(int(GarmentLedger::typeArray.AccCoin), 0);
    EXPECT_EQ(int(GameObj::orderPercent), 33);
    EXPECT_EQ(int(GameObj::orderHearts), 3);
    EXPECT_TRUE(links.coinTexts.empty());  // its callers write the coin text
}

TEST_F(Ledger, CareerCallsShowTheWallet) {
    links.custID = "LA5";
    ledger.calculateScore("add", 50, "color", "Color");
    EXPECT_EQ(links.coinTexts, std::vector<int32_t>{950});
}

}  // namespace
