// The preview popup: the outfit so far on the customer or the contest model (an order without
// pictures, a fully produced order, a garment whose file does not decode), second orders and
// predefined looks, both buttons in both modes, the back key, and the order board taking a
// preview left open off the display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "career/preview/PreviewScreen.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapOps.h"
#include "shell/ShellSeams.h"
#include "state/ImageWriter.h"
#include "support/TestGame.h"

using platform::MovieClip;
using testgame::TestGame;
namespace fs = std::filesystem;

namespace {

// Tests put pictures on file and in the orders table or the contest record first, then open the
// popup and look at what its figure wears. The order matters: pictures added or changed while the
// popup is closed are seen at the next opening. SetUp leaves LA1's first order in city 1 in hand,
// and a test that needs another calls takeOrder again before open().
struct Preview : ::testing::Test {
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>(testgame::Options{.home = true});

    void SetUp() override {
        GameObj::currentCity = 1;
        takeOrder("LA1", 1, "ord1");
    }
    // Takes no item, unlike the output screen's helper, because the preview shows the whole order
    // and not one garment.
    void takeOrder(const std::string& cust, int entry, const std::string& order) {
        Game::currentCust = entry;
        Game::currentCustID = cust;
        Game::currentOrderID = order;
    }
    // A picture of a garment on file, recorded in its row.
    void picture(const std::string& cust, const std::string& order, int item, const std::string& status,
                 uint32_t colour) {
        platform::BitmapData pixels(282, 690, true, 0);
        // The colour comes without alpha, so full opacity is added: 0xe91e63 becomes 0xffe91e63.
        // The rest of the picture stays transparent.
        pixels.fillRect({60, 120, 160, 300}, 0xff000000 | colour);
        auto png = platform::encodePng(pixels);
        ASSERT_TRUE(png);
        // Built by the same ImageWriter helper that the contest test uses for its own paths, so
        // the layout of the folder is not repeated here.
        const std::string path = ImageWriter::careerPicturePath(cust, order, "item" + std::to_string(item));
        write(path, std::string(png->begin(), png->end()));
        game->sql().updateTable(
            "UPDATE orders SET output = ?, status = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
            {path, status, cust, order, "item" + std::to_string(item)});
    }
    void write(const std::string& relative, const std::string& bytes) {
        fs::path p = fs::path(game->dataDir()) / relative;
        // Makes the resource folder if it is missing and does nothing if it is there; opening the
        // stream would fail without it.
        fs::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the popup opens.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void open() {
        game->openPopup("addPreviewScreen", "");
        game->host().advance(100);
    }
    // Valid only while the popup is open; once it is removed the pointer is empty.
    PreviewScreen& popup() { return *std::dynamic_pointer_cast<PreviewScreen>(game->game().previewScreen); }
    bool shown(const std::string& path) { return game->node("addPreviewScreen/" + path)->visible(); }
    std::string text(const std::string& path) {
        return game->node<platform::TextField>("addPreviewScreen/" + path)->text();
    }
};

}  // namespace

TEST_F(Preview, AnOrderWithoutPicturesShowsTheFigureInUnderwear) {
    game->openScreen("customerOrderScreen", "customerScreen");
    open();
    ASSERT_TRUE(game->game().previewScreen);
    EXPECT_TRUE(popup().dresser()->worn().empty());
    // With no picture to load, the dresser must still report that it is finished.
    EXPECT_TRUE(popup().dresser()->finished());
    for (auto* part : {"cust/inner1", "cust/inner2", "cust/defaultShoes"}) EXPECT_TRUE(shown(part)) << part;
    EXPECT_FALSE(shown("mannequin"));
    EXPECT_FALSE(shown("challenge_bg"));
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/mc_Bg")->currentFrame(), 1);
    EXPECT_EQ(text("btnBackClient/txt"), shellseams::otherText(33, "H"));
    EXPECT_EQ(text("btnBack/txt"), shellseams::otherText(37, "C"));
    EXPECT_DOUBLE_EQ(game->node("addPreviewScreen/btnBack")->y(), DocumentClass::bottomY - 140);
}

TEST_F(Preview, AFullyProducedOrderIsWornWholeAndAnUnreadablePictureIsLeftOff) {
    // One garment is ready and one still in production; both are worn, so the preview does not
    // wait for the production time to end.
    picture("LA1", "ord1", 1, "ready", 0xe91e63);
    picture("LA1", "ord1", 2, "production", 0x3949ab);
    game->openScreen("customerOrderScreen", "customerScreen");
    open();
    EXPECT_EQ(popup().dresser()->worn(), (std::vector<std::string>{"top", "pant"}));
    EXPECT_FALSE(shown("cust/inner1"));
    EXPECT_FALSE(shown("cust/inner2"));
    // Neither garment covers the feet, so the default shoes stay on.
    EXPECT_TRUE(shown("cust/defaultShoes"));
    game->shot("preview_la1");
    game->openPopup("removePreviewScreen", "");

    // A file that does not decode: the rest is still worn.
    write(ImageWriter::careerPicturePath("LA1", "ord1", "item1"), "not a picture");
    open();
    EXPECT_EQ(popup().dresser()->worn(), std::vector<std::string>{"pant"});
    // With the top left off, the upper underwear comes back.
    EXPECT_TRUE(shown("cust/inner1"));
}

TEST_F(Preview, SecondOrdersAndPredefinedLooks) {
    takeOrder("LA2", 9, "ord2");
    open();
    // Entry 9 shows frame 2, the figure of customer LA2.
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/cust")->currentFrame(), 2);
    EXPECT_FALSE(shown("cust/mc_predefined"));
    game->openPopup("removePreviewScreen", "");
    GameObj::currentCity = 2;
    takeOrder("PARIS3", 3, "ord1");
    open();
    EXPECT_TRUE(shown("cust/mc_predefined"));
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/cust/mc_predefined")->currentFrameLabel(), "PARIS3");
    EXPECT_FALSE(shown("cust/inner1"));
    EXPECT_FALSE(shown("cust/inner2"));
}

TEST_F(Preview, ButtonsCloseAndLeaveTheOrder) {
    game->openScreen("customerOrderScreen", "customerScreen");
    open();
    EXPECT_EQ(game->run("tap addPreviewScreen/btnBackClient"), "");
    EXPECT_FALSE(game->game().previewScreen);
    // This button closes the popup only, and the board beneath stays the current screen. The other
    // button leaves the board for customerScreen.
    EXPECT_EQ(DocumentClass::CurrentScreen, "customerOrderScreen");
    open();
    EXPECT_EQ(game->run("back"), "");
    EXPECT_FALSE(game->game().previewScreen);
    open();
    EXPECT_EQ(game->run("tap addPreviewScreen/btnBack\nexpect screen customerScreen"), "");
    EXPECT_FALSE(game->game().previewScreen);
    EXPECT_EQ(DocumentClass::PreviousScreen, "levelSelect");
    // The order board's screen change takes a preview left open off the display.
    open();
    game->openScreen("customerOrderScreen", "customerScreen");
    EXPECT_FALSE(game->game().previewScreen);
}

TEST_F(Preview, AContestEntryOnItsModel) {
    GameObj::GameMode = "Challenge";
    GameObj::contestId = "c2";
    ContestRecord contest;
    contest.theme = "Summer";
    contest.custNo = 30;
    contest.allItem = {"dress", "shoes"};
    contest.orderLength = 2;
    for (const std::string& k : GameObj::allItem) contest.outfits[k] = ContestOutfit{};
    // Of the two garments in the entry only the shoes have a picture, so the dress must be passed
    // over and the worn list hold "shoes" alone.
    contest.outfits["shoes"].output = "shoes.png";
    GameObj::runningContest["c2"] = contest;
    platform::BitmapData pixels(282, 80, true, 0);
    pixels.fillRect({20, 10, 240, 60}, 0xff6d4c41);
    auto png = platform::encodePng(pixels);
    ASSERT_TRUE(png);
    // The record keeps just the file name, so the file has to be put where the theme and the kind
    // together lead.
    write(ImageWriter::contestPicturePath("Summer", "shoes"), std::string(png->begin(), png->end()));
    open();
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/cust")->currentFrame(), 30);
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/mc_Bg")->currentFrame(), 2);
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/btnBack")->currentFrame(), 2);
    EXPECT_EQ(game->node<MovieClip>("addPreviewScreen/btnBackClient")->currentFrame(), 2);
    EXPECT_EQ(text("btnBackClient/txt"), shellseams::otherText(33, "I"));
    EXPECT_EQ(text("btnBack/txt"), shellseams::otherText(37, "D"));
    EXPECT_EQ(popup().dresser()->worn(), std::vector<std::string>{"shoes"});
    // The shoes of the entry take the place of the default pair.
    EXPECT_FALSE(shown("cust/defaultShoes"));
    EXPECT_EQ(game->run("tap addPreviewScreen/btnBack\nexpect screen themeScreen"), "");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
    // The same button now leads to fashionThemeScreen instead of themeScreen: the flag tells which
    // of the two theme lists the player came through.
    GameObj::spclThemeTapped = true;
    open();
    EXPECT_EQ(game->run("tap addPreviewScreen/btnBack\nexpect screen fashionThemeScreen"), "");
}
