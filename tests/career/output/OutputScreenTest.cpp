// The output screen in a headless run: the picture of a design on the form, completely written
// before the figure reads it back, the figure dressed (underwear, default shoes, predefined
// looks, second orders), the designer comment and its alternation, Production with the score of
// the accessories captured before they are cleared, Edit and Done again, and a contest garment
// with its sanitised picture path and notification.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "career/output/OutputRules.h"
#include "career/output/OutputScreen.h"
#include "fakes/TestFiles.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/media/ImageCodec.h"
#include "shell/ShellSeams.h"
#include "state/ImageWriter.h"
#include "studio/design/GarmentClass.h"
#include "support/TestGame.h"

using platform::MovieClip;
using testgame::TestGame;
namespace fs = std::filesystem;

namespace {

// Each test drives the real screen through the same three steps: takeOrder points the static game
// state at one garment, design_ lends the design to be photographed, and done opens the output
// screen and moves the host on before anything is checked. Results are then read from four places:
// the display tree, the orders table, the data folder and the static state. The order of the steps
// matters, because opening the screen is what uses the order and the design.
struct Output : ::testing::Test {
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>(testgame::Options{.home = true});
    // Held here as well as by the game, so a test can still examine the design after the screen
    // has hidden it or taken it off its parent.
    std::shared_ptr<GarmentClass> design;

    void SetUp() override { GameObj::currentCity = 1; }

    // The order in hand at entry `entry` of the city's table, its garment itemNo of kind.
    void takeOrder(const std::string& cust, int entry, const std::string& order, int itemNo,
                   const std::string& kind) {
        // The entry is a position in the city's table, not the customer's number: LA2's second
        // order sits at entry 9.
        Game::currentCust = entry;
        Game::currentCustID = cust;
        Game::currentOrderID = order;
        Game::currentorderNum = itemNo;
        // The same key that row() builds, so item 1 is "item1" both in the state and in the query.
        Game::currentItemID = "item" + std::to_string(itemNo);
        // The kind is stored as a screen name: "top" becomes "topScreen", the name that Edit is
        // later expected to leave in PreviousScreen.
        GameObj::SELECTED_DESIGN = kind + "Screen";
    }
    // What the decorating screen would hold: a design of the kind in hand, tinted.
    void design_(uint32_t colour = 0xe91e63) { design = game->lendDesign(colour); }
    void done() {
        // A failed picture write does not keep the screen from opening, so a test that expects a
        // refusal can use this helper too.
        game->openScreen("outputScreen", "removeoutputScreen");
        game->host().advance(100);
    }
    // Works only while the screen is open: after Edit the pointer is empty and must not be
    // dereferenced. The reference stays good for as long as the game holds the screen.
    OutputScreen& screen() { return *std::dynamic_pointer_cast<OutputScreen>(game->game().outputScreen); }
    std::shared_ptr<MovieClip> figure() { return game->node<MovieClip>("outputScreen/cust"); }
    bool shown(const std::string& path) { return game->node("outputScreen/" + path)->visible(); }
    // A column name cannot be bound as an SQL parameter, so it is joined into the text and has to
    // be a plain column name. The three keys are bound.
    std::string row(const std::string& column, const std::string& cust, const std::string& order, int item) {
        return game->db("SELECT " + column + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                        {cust, order, "item" + std::to_string(item)});
    }
    fs::path file(const std::string& relative) { return fs::path(game->dataDir()) / relative; }
    // Counts the pictures hung in one holder of the figure; 0 means that the garment is not worn.
    int holderPictures(const std::string& holder) {
        return game->node<platform::DisplayObjectContainer>("outputScreen/cust/" + holder)->numChildren();
    }
};

}  // namespace

TEST_F(Output, DonePhotographsTheDesignRecordsItAndDressesTheCustomer) {
    takeOrder("LA1", 1, "ord1", 1, "top");
    design_();
    done();
    ASSERT_TRUE(game->game().outputScreen);
    const std::string path = "ModivaneResource/LA1ord1item1.png";
    EXPECT_EQ(screen().picturePath(), path);
    // An assertion rather than an expectation, since the steps below read and decode this file.
    ASSERT_TRUE(fs::exists(file(path)));
    // The file holds the whole picture, framed in the body's box.
    std::ifstream in(file(path), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing the bytes on disk with those the screen kept shows a write that stopped halfway,
    // which a check for existence alone would miss.
    EXPECT_EQ(bytes, screen().pictureBytes());
    auto decoded = platform::decodeImage(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, int(screen().pictureFrame().width));
    EXPECT_EQ(decoded->width, 282);
    // The row stores the path relative to the data folder, not the absolute one, so it has to go
    // through file() before it can be opened.
    EXPECT_EQ(row("output", "LA1", "ord1", 1), path);
    EXPECT_EQ(row("status", "LA1", "ord1", 1), "start");
    // The figure wears the top only (the pant has no picture yet): upper underwear off.
    EXPECT_EQ(screen().dresser()->worn(), std::vector<std::string>{"top"});
    EXPECT_EQ(holderPictures("top"), 1);
    EXPECT_EQ(holderPictures("pant"), 0);
    EXPECT_FALSE(game->node("outputScreen/cust/inner1")->visible());
    EXPECT_TRUE(game->node("outputScreen/cust/inner2")->visible());
    auto worn = std::dynamic_pointer_cast<platform::Bitmap>(
        game->node<platform::DisplayObjectContainer>("outputScreen/cust/top")->getChildAt(0));
    // The picture is centred on its holder: half of the 282 width to the left gives -141.
    EXPECT_DOUBLE_EQ(worn->x(), -141);
    EXPECT_EQ(figure()->currentFrame(), 1);
    EXPECT_FALSE(game->node("outputScreen/cust/mc_predefined")->visible());
    EXPECT_FALSE(shown("mannequin"));
    // Once photographed, the design itself is hidden, and the figure wears the bitmap read from
    // the file instead.
    EXPECT_FALSE(design->visible());
    EXPECT_FALSE(shown("challenge_bg"));
    EXPECT_EQ(game->node<MovieClip>("outputScreen/mc_Bg")->currentFrame(), 1);
    EXPECT_EQ(game->node<platform::TextField>("outputScreen/btnProduction/txt")->text(), "Produce");
    EXPECT_EQ(game->node<platform::TextField>("outputScreen/gemCountMc/coins")->text(),
              std::to_string(int32_t(GameObj::inGameCoins)));
    game->shot("output_top");
}

// With the hearts held at 5, the text depends on switchText alone. It starts false and gives entry
// 21, the opening flips it to true and the next gives 22, and that opening flips it back to false,
// which the last check of the pair confirms.
TEST_F(Output, CommentsAlternateTheirVariantAcrossOpenings) {
    takeOrder("LA1", 1, "ord1", 1, "top");
    Game::switchText = false;
    std::vector<std::string> seen;
    for (int i = 0; i < 2; ++i) {
        design_();
        // Set again on each pass, so that both openings judge the same number of hearts.
        GameObj::orderHearts = 5;
        done();
        seen.push_back(game->node<platform::TextField>("outputScreen/designerMc/box/heartText")->text());
        // Edit closes the screen, so the second pass opens a new one and makes a new choice of
        // text.
        EXPECT_EQ(game->run("tap outputScreen/btnEdit"), "");
    }
    EXPECT_EQ(seen[0], shellseams::otherText(21, "B"));
    EXPECT_EQ(seen[1], shellseams::otherText(22, "B"));
    EXPECT_FALSE(Game::switchText);
    // Four accessories override the hearts.
    GarmentLedger::accessoryCount = 4;
    design_();
    done();
    // switchText is false again here, so 5 hearts alone would give entry 21 as on the first pass;
    // entry 16 shows that the accessories are considered first.
    EXPECT_EQ(game->node<platform::TextField>("outputScreen/designerMc/box/heartText")->text(),
              shellseams::otherText(16, "K"));
}

TEST_F(Output, ProductionCommitsTheWalletAndScoresWithTheAccessoriesCountedFirst) {
    takeOrder("LA1", 1, "ord1", 1, "top");
    // Production needs a time above zero: with 0 the same tap leads to the order board, as a later
    // test shows.
    game->sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {8, "top"});
    design_();
    // The 2400 is what is left after spending, not the sum before it. Production copies it to
    // totalCoins as it stands; taking the 600 off again would give 1800.
    GameObj::inGameCoins = 2400;
    GameObj::coinsSpent = 600;
    GameObj::orderHearts = 4;
    GarmentLedger::accessoryCount = 5;
    GarmentLedger::accCostAfter3 = 150;
    GarmentLedger::typeArray.Pattern = "floral";
    GarmentLedger::typeArray.PatternCoin = 70;
    done();
    EXPECT_EQ(game->run("tap outputScreen/btnProduction\nexpect screen productionScreen"), "");
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerOrderScreen");
    EXPECT_EQ(GameObj::totalCoins, 2400);
    EXPECT_EQ(row("status", "LA1", "ord1", 1), "production");
    // cityArr hands back a pointer, so both null and an empty table are ruled out before the first
    // entry is read.
    ASSERT_TRUE(Game::cityArr(1) && !Game::cityArr(1)->empty());
    // The status is kept twice, in the orders row and in the customer table in memory, and both
    // must move to "production" together.
    EXPECT_EQ((*Game::cityArr(1))[0].orderList.at(0).status, "production");
    EXPECT_EQ(row("coinSpent", "LA1", "ord1", 1), "600");
    EXPECT_EQ(row("score", "LA1", "ord1", 1), "450");
    EXPECT_EQ(row("hearts", "LA1", "ord1", 1), "4");
    // The row says 5 while the ledger is expected to read 0 a few lines below. Clearing the ledger
    // before the row is written would store 0 here and spoil the score.
    EXPECT_EQ(row("accessoryUsed", "LA1", "ord1", 1), "5");
    EXPECT_EQ(row("patternUsed", "LA1", "ord1", 1), "1");
    EXPECT_EQ(row("colorUsed", "LA1", "ord1", 1), "2");
    EXPECT_EQ(row("output", "LA1", "ord1", 1), "ModivaneResource/LA1ord1item1.png");
    EXPECT_EQ(GarmentLedger::accessoryCount, 0);
    EXPECT_EQ(GarmentLedger::accCostAfter3, 0);
    EXPECT_EQ(GameObj::coinsSpent, 0);
    EXPECT_EQ(GameObj::orderPercent, 0);
    // Compared with a fresh summary, so the "floral" pattern set above cannot be carried over to
    // the next garment.
    EXPECT_EQ(GarmentLedger::typeArray, GarmentTypeSummary{});
    EXPECT_TRUE(game->services.log.contains("updateAdFrequency"));
    EXPECT_TRUE(game->services.log.contains("showInterStitial"));
    bool addOns = false, end = false;
    // The flags gather over the whole list, so neither the order of the events nor others between
    // them affect the result.
    for (auto& e : game->analytics.events) {
        addOns |= e.action == "No. of Add - Ons Used" && e.label == "5" &&
                  e.category == "LA -  -  - Start Production";
        end |= e.category == "End Screen - SP" && e.action == "Tap";
    }
    EXPECT_TRUE(addOns);
    EXPECT_TRUE(end);
    // The coin store carries the committed wallet.
    EXPECT_EQ(DocumentClass::sharedObjectDataStartUp->get("totalCoins")->intOr(0), 2400);
}

// A garment whose picture cannot be written (here its folder is a file, so every write fails) does
// not go into production: nothing is committed and the player is told; once the picture can be
// written, Production goes ahead.
TEST_F(Output, AFailedPictureWriteRefusesProduction) {
    takeOrder("LA1", 1, "ord1", 1, "top");
    // A time above zero makes sure that the refusal comes from the picture and not from the branch
    // that returns to the board.
    game->sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {8, "top"});
    // The folder has to go first, because a plain file cannot take the name of an existing
    // directory.
    fs::remove_all(file("ModivaneResource"));
    ASSERT_TRUE(fakes::writeFile(file("ModivaneResource"), "not a folder"));
    design_();
    // Three different amounts make a partial commit visible: 3000 is the stored wallet, 2400 the
    // balance after the 600 spent. A commit would turn 3000 into 2400 and set the 600 to 0.
    GameObj::totalCoins = 3000;
    GameObj::inGameCoins = 2400;
    GameObj::coinsSpent = 600;
    done();
    EXPECT_EQ(game->run("tap outputScreen/btnProduction\nwait 100\nexpect screen outputScreen\n"
                        "expect popup addPopUp"),
              "");
    EXPECT_EQ(game->game().popUp->currentLabel(), "saveFailed");
    EXPECT_EQ(game->node<platform::TextField>("addPopUp/txt")->text(), shellseams::otherText(9, "N"));
    // The wallet, the amount spent, the row, the stored copy and the analytics are each checked,
    // since Production changes them separately and a refusal must come before the first of them.
    EXPECT_EQ(GameObj::totalCoins, 3000);
    EXPECT_EQ(GameObj::coinsSpent, 600);
    EXPECT_EQ(row("status", "LA1", "ord1", 1), "start");
    EXPECT_EQ(DocumentClass::sharedObjectDataStartUp->get("totalCoins")->intOr(0), 3000);
    EXPECT_TRUE(std::none_of(game->analytics.events.begin(), game->analytics.events.end(),
                             [](const auto& e) { return e.category == "End Screen - SP"; }));

    // The folder is mended: the next tap writes the picture again and goes ahead.
    EXPECT_EQ(game->run("tap addPopUp/btnCool"), "");
    // Only the blocking file is removed and the folder is not made again, so the picture can exist
    // afterwards only if the writer creates its folder itself.
    fs::remove(file("ModivaneResource"));
    EXPECT_EQ(game->run("tap outputScreen/btnProduction\nwait 100\nexpect screen productionScreen"), "");
    EXPECT_TRUE(fs::exists(file("ModivaneResource/LA1ord1item1.png")));
    // The 2400 held back by the refusal is committed now, once, on the tap that succeeds.
    EXPECT_EQ(GameObj::totalCoins, 2400);
    EXPECT_EQ(row("status", "LA1", "ord1", 1), "production");
}

TEST_F(Output, NoProductionTimeGoesBackToTheBoard) {
    takeOrder("LA1", 1, "ord1", 2, "pant");
    game->sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {0, "pant"});
    design_();
    done();
    EXPECT_EQ(game->run("tap outputScreen/btnProduction\nexpect screen customerOrderScreen"), "");
    // The board opens with "customerScreen" behind it, whereas a garment that goes into production
    // leaves "customerOrderScreen" there.
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerScreen");
}

TEST_F(Output, EditThrowsThePictureAwayAndDoneTakesANewOne) {
    takeOrder("LA1", 1, "ord1", 1, "top");
    design_();
    done();
    // Kept in a variable because Edit closes the screen, after which picturePath() can no longer
    // be asked.
    const fs::path picture = file("ModivaneResource/LA1ord1item1.png");
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_EQ(game->run("tap outputScreen/btnEdit\nexpect screen ingameScreen"), "");
    EXPECT_FALSE(game->game().outputScreen);
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(row("output", "LA1", "ord1", 1), "");
    EXPECT_EQ(DocumentClass::PreviousScreen, "topScreen");
    EXPECT_FALSE(design->parent());
    // Done again: a new screen, a new picture.
    game->game().ingameScreen->addChild(design);
    done();
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(row("output", "LA1", "ord1", 1), "ModivaneResource/LA1ord1item1.png");
    // The back key ends the same way.
    EXPECT_EQ(game->run("back\nexpect screen ingameScreen"), "");
    EXPECT_FALSE(fs::exists(picture));
}

TEST_F(Output, FiguresForSecondOrdersPredefinedLooksAndShoes) {
    // PARIS3's first order: a bag and shoes, PARIS3 shown in its predefined look.
    GameObj::currentCity = 2;
    takeOrder("PARIS3", 3, "ord1", 2, "shoes");
    design_();
    done();
    EXPECT_EQ(figure()->currentFrame(), 3);
    auto look = game->node<MovieClip>("outputScreen/cust/mc_predefined");
    EXPECT_TRUE(look->visible());
    EXPECT_EQ(look->currentFrameLabel(), "PARIS3");
    EXPECT_FALSE(game->node("outputScreen/cust/inner1")->visible());
    EXPECT_FALSE(game->node("outputScreen/cust/inner2")->visible());
    EXPECT_FALSE(game->node("outputScreen/cust/defaultShoes")->visible());
    auto shoes = std::dynamic_pointer_cast<platform::Bitmap>(
        game->node<platform::DisplayObjectContainer>("outputScreen/cust/shoes")->getChildAt(0));
    ASSERT_TRUE(shoes);
    // Shoes are centred like the top but moved 5 to the right: a picture 282 wide would stand at
    // -136 instead of -141.
    EXPECT_DOUBLE_EQ(shoes->x(), -shoes->bitmapData()->width() / 2.0 + 5);
    EXPECT_EQ(game->node<MovieClip>("outputScreen/mc_Bg")->currentFrame(), 2);
    EXPECT_EQ(game->run("tap outputScreen/btnEdit"), "");

    // Entry 9 of LA's table: customer 2's second order, figure 2, plain.
    GameObj::currentCity = 1;
    takeOrder("LA2", 9, "ord2", 1,
              game->db("SELECT itemType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                       {"LA2", "ord2", "item1"}));
    design_();
    done();
    // Frame 2 follows the customer, LA2, and not the entry, which is 9.
    EXPECT_EQ(figure()->currentFrame(), 2);
    EXPECT_FALSE(game->node("outputScreen/cust/mc_predefined")->visible());
}

TEST_F(Output, ABagIsRecordedWithItsCut) {
    GameObj::currentCity = 2;
    takeOrder("PARIS3", 3, "ord1", 1, "bag");
    // The cut is followed to two places: 7 is stored as bagNum in the row, and bagPos[7] gives the
    // design its x.
    Game::customerArray[11].cut = 7;
    design_();
    done();
    EXPECT_EQ(row("bagNum", "PARIS3", "ord1", 1), "7");
    EXPECT_EQ(design->x(), GameObj::bagPos[7].x);
    // A bag may need a frame wider than the body's box of 282, but never gets a narrower one.
    EXPECT_GE(screen().pictureFrame().width, 282);
    game->shot("output_bag");
}

TEST_F(Output, AContestGarmentKeepsItsPictureInsideItsFolder) {
    GameObj::GameMode = "Challenge";
    GameObj::contestId = "c9";
    ContestRecord contest;
    // A theme with parent steps and slashes in it, to show that the picture path is built from a
    // cleaned name and not from the raw text.
    contest.theme = "../../stores/Modivane";
    contest.custNo = 12;
    contest.allItem = {"dress", "top", "scarf"};
    contest.orderLength = 3;
    contest.beachwear = "no";
    // Gives each kind a record of its own, so the lookup with at("dress") further down finds an
    // entry; at() throws on a missing key.
    for (const std::string& k : GameObj::allItem) contest.outfits[k] = ContestOutfit{};
    GameObj::runningContest["c9"] = contest;
    GameObj::challengeItem = "dress";
    GameObj::SELECTED_DESIGN = "dressScreen";
    game->sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {300, "dress"});
    design_();
    done();
    const std::string path = screen().picturePath();
    EXPECT_TRUE(ImageWriter::isConfinedPath(path)) << path;
    // rfind with position 0 can match only at the start, so a result of 0 means that the path
    // begins with the folder.
    EXPECT_EQ(path.rfind("ModivaneChallengeResource/", 0), 0u) << path;
    // The theme is one file name there, never a step out of the folder.
    EXPECT_EQ(path.find('/', 26), std::string::npos) << path;
    EXPECT_TRUE(fs::exists(file(path)));
    const ContestOutfit& outfit = GameObj::runningContest["c9"].outfits["dress"];
    EXPECT_EQ(outfit.status, "start");
    // The contest record keeps only the file name, unlike a career row, which keeps the path with
    // its folder.
    EXPECT_EQ(outfit.output, "dress.png");
    EXPECT_EQ(int32_t(outfit.orderTime), 300);
    EXPECT_EQ(outfit.itemLabel, design->garment->currentFrameLabel());
    // The contest's custNo picks the model: 12 gives frame 12.
    EXPECT_EQ(figure()->currentFrame(), 12);
    EXPECT_FALSE(shown("designerMc"));
    // SetUp left the city at 1, so frame 2 comes from the contest mode and not from the city.
    EXPECT_EQ(game->node<MovieClip>("outputScreen/mc_Bg")->currentFrame(), 2);
    EXPECT_EQ(screen().dresser()->worn(), std::vector<std::string>{"dress"});

    GameObj::inGameCoins = 900;
    GameObj::coinsSpent = 80;
    EXPECT_EQ(game->run("tap outputScreen/btnProduction\nexpect screen productionScreen"), "");
    const ContestRecord& after = GameObj::runningContest["c9"];
    EXPECT_EQ(after.outfits.at("dress").status, "production");
    EXPECT_EQ(int32_t(after.coinSpent), 80);
    // As in a career order, the balance of 900 becomes the wallet unchanged, and the 80 is only
    // noted in the contest record.
    EXPECT_EQ(GameObj::totalCoins, 900);
    // Without beachwear, a dress leaves the top out of the entry.
    EXPECT_EQ(after.allItem, (std::vector<std::string>{"dress", "scarf"}));
    std::ifstream notices(file("notifications.json"));
    std::string text((std::istreambuf_iterator<char>(notices)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("The Dress for your challenge is ready."), std::string::npos) << text;
}

// Not built on the fixture, because the device and the language are options of the game itself:
// each pass makes its own TestGame and drops it at the end.
TEST(OutputLayout, BarsFollowTheVisibleEdgesInBothProfiles) {
    for (auto device : {platform::DeviceKind::Tablet, platform::DeviceKind::Phone}) {
        testgame::Options o{.home = true};
        o.device = device;
        o.lang = device == platform::DeviceKind::Phone ? "pl" : "tr";
        TestGame game(o);
        GameObj::currentCity = 9;
        Game::currentCust = 3;
        Game::currentCustID = "SHANGHAI3";
        Game::currentOrderID = "ord1";
        Game::currentorderNum = 1;
        Game::currentItemID = "item1";
        GameObj::SELECTED_DESIGN =
            game.db("SELECT itemType FROM orders WHERE custID = ? AND itemID = ?", {"SHANGHAI3", "item1"}) +
            "Screen";
        game.lendDesign(0x26a69a);
        GameObj::orderHearts = 3;
        game.openScreen("outputScreen", "removeoutputScreen");
        game.host().advance(100);
        // Positions are measured from the edges the game reports, not from fixed numbers: the
        // buttons stand 140 above the bottom edge, wherever the profile puts it.
        EXPECT_DOUBLE_EQ(game.node("outputScreen/btnEdit")->y(), DocumentClass::bottomY - 140);
        EXPECT_DOUBLE_EQ(game.node("outputScreen/btnProduction")->y(), DocumentClass::bottomY - 140);
        EXPECT_DOUBLE_EQ(game.node("outputScreen/gemCountMc")->y(), DocumentClass::topY + 170);
        EXPECT_DOUBLE_EQ(game.node("outputScreen/designerMc")->y(), DocumentClass::topY + 135);
        // The designer changes with the city: city 9 shows frame 9.
        EXPECT_EQ(game.node<MovieClip>("outputScreen/designerMc")->currentFrame(), 9);
        // The two passes run in different languages, so only the presence of a comment is checked,
        // not its wording.
        EXPECT_FALSE(game.node<platform::TextField>("outputScreen/designerMc/box/heartText")->text().empty());
        game.shot(device == platform::DeviceKind::Phone ? "output_phone_pl" : "output_tablet_tr");
    }
}
