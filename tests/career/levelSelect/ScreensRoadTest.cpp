// The driver scripts of the city map, the designer messages, the output screen and the preview
// (tests/e2e/career_map.txt ...) in a headless game, in the tablet profile and in the phone profile
// with long words. Where a step belongs to a screen of another part that cannot be tapped here yet
// (the hub's single-player tile, the decorating screen's Done, the reward screen's city-done), the
// test does what that screen does and the script goes on. Shots land in the test's working folder
// as career_screens_<profile>_<file>.
#include <gtest/gtest.h>

#include "career/levelSelect/CareerRun.h"
#include "career/output/OutputScreen.h"
#include "shell/home/RoadScript.h"
#include "studio/design/GarmentClass.h"

using careerrun::CareerRun;
using roadscript::Profile;

namespace {

class ScreensRoad : public ::testing::TestWithParam<Profile> {
  protected:
    void SetUp() override {
        careerrun::Options o;
        o.device = GetParam().device;
        o.lang = GetParam().lang;
        game = std::make_unique<CareerRun>(o);
    }

    // The script with its shots named for this profile.
    std::string run(const std::string& name) {
        return game->run(roadscript::load(name, "career_screens_" + std::string(GetParam().name) + "_"));
    }
    // The order in hand and a tinted design of its garment on the decorating screen, then Done.
    void done(int itemNo, uint32_t colour) {
        Game::currentorderNum = itemNo;
        Game::currentItemID = "item" + std::to_string(itemNo);
        GameObj::SELECTED_DESIGN =
            game->db("SELECT itemType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                     {"LA1", "ord1", Game::currentItemID}) +
            "Screen";
        design = game->lendDesign(colour);
        game->openScreen("outputScreen", "removeoutputScreen");
    }
    void takeLa1() {
        GameObj::currentCity = 1;
        GameObj::cityName = "LA";
        Game::currentCust = 1;
        Game::currentCustID = "LA1";
        Game::currentOrderID = "ord1";
    }

    std::unique_ptr<CareerRun> game;
    std::shared_ptr<GarmentClass> design;
};

}  // namespace

TEST_P(ScreensRoad, TheMapOnAFreshInstallOpensLa) {
    // The hub's single-player tile once the story was seen.
    game->openScreen("levelSelect", "challengeScreen");
    EXPECT_EQ(run("career_map.txt"), "");
    EXPECT_EQ(GameObj::cityName, "LA");
}

TEST_P(ScreensRoad, CityDoneLeadsToTheNextCitysWelcome) {
    GameObj::CityCustAttended[1] = 7;
    GameObj::levelCompletedArr[2] = true;
    GameObj::showDesignerScreen = true;
    GameObj::isNormTutShown = true;
    GameObj::currentCity = 1;
    GameObj::cityName = "LA";
    // What the reward screen opens when it served LA's seventh customer.
    game->openScreen("rewardScreen", "");
    game->openPopup("addDesignerScreen", "LA2");
    EXPECT_EQ(run("career_designer.txt"), "");
    EXPECT_EQ(GameObj::cityName, "PARIS");
    EXPECT_FALSE(GameObj::showDesignerScreen);
}

TEST_P(ScreensRoad, OutputScreenEditDoneAgainAndProduction) {
    takeLa1();
    done(1, 0xe91e63);
    EXPECT_EQ(run("career_output.txt"), "");
    // The decorating screen's Done again, with the design it got back.
    game->game().ingameScreen->addChild(design);
    game->openScreen("outputScreen", "removeoutputScreen");
    EXPECT_EQ(run("career_output_production.txt"), "");
    EXPECT_EQ(game->db("SELECT status FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                       {"LA1", "ord1", "item1"}),
              "production");
}

TEST_P(ScreensRoad, ThePreviewOfAFullyProducedOrder) {
    takeLa1();
    GameObj::isNormTutShown = true;
    GameObj::inGameCoins = GameObj::totalCoins;
    for (auto [item, colour] : {std::pair{1, 0xe91e63u}, {2, 0x3949abu}}) {
        done(item, colour);
        game->host().advance(100);
        EXPECT_EQ(game->run("tap outputScreen/btnProduction"), "");
    }
    game->openScreen("customerOrderScreen", "customerScreen");
    EXPECT_EQ(run("career_preview.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Profiles, ScreensRoad,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone_pl", platform::DeviceKind::Phone, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
