// LA's first order through the real screens from the home screen on, driven by the scripts
// tests/e2e/career_road_*.txt, in the tablet and phone profiles, each in English and in a language
// with long words: the city map of a fresh install, the boutique, the order board, the garment
// picker, the decorating screen, the output screen (Edit and Done again), production on virtual
// time, the board's instant finish and the order's preview; and the boutique with one customer
// left waiting for her garments. Between the scripts the test checks what the screens wrote. The
// screenshots land in the test's working folder, first_city_<profile>_<file>.
#include <gtest/gtest.h>

#include "support/Scripts.h"
#include "support/TestGame.h"

using testgame::Profile;
using testgame::TestGame;

namespace {

class FirstCityRoad : public ::testing::TestWithParam<Profile> {
  protected:
    void SetUp() override {
        game = std::make_unique<TestGame>(
            testgame::Options{.lang = GetParam().lang, .device = GetParam().device});
    }
    // The script with its shots renamed for this profile.
    std::string run(const std::string& name) {
        return game->runScript(name, "first_city_" + std::string(GetParam().name) + "_");
    }

    std::unique_ptr<TestGame> game;
};

}  // namespace

TEST_P(FirstCityRoad, MapBoardPickerOutputProductionInstantFinishAndPreview) {
    ASSERT_EQ(run("career_road_map.txt"), "");
    EXPECT_EQ(GameObj::cityName, "LA");
    ASSERT_EQ(run("career_road_board.txt"), "");
    EXPECT_EQ(game->column("status", "LA1", 1), "production");
    ASSERT_EQ(run("career_road_production.txt"), "");
    EXPECT_EQ(game->column("status", "LA1", 1), "ready");

    // Half an hour for the pants (the board's Start takes the time of the city's garments), so
    // that their instant finish costs 30 gems.
    game->sql().updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {1800, "pant"});
    const int gems = GameObj::totalGems;
    ASSERT_EQ(run("career_road_finish.txt"), "");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "finish");
    ASSERT_EQ(run("career_road_finished.txt"), "");
    EXPECT_EQ(GameObj::totalGems, gems - 30);
    EXPECT_EQ(game->column("status", "LA1", 2), "ready");
}

TEST_P(FirstCityRoad, TheLastCustomerWaitingForHerGarments) {
    // Six of LA's customers served; the seventh's top in production for ten minutes, her pants
    // ready.
    for (int n = 1; n <= 6; ++n)
        game->sql().updateTable("UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
                                {"true", "LA" + std::to_string(n), "ord1"});
    game->setRow("LA7", 1, "production", game->now() + 600'000);
    game->setRow("LA7", 2, "ready");
    ASSERT_EQ(run("career_road_map.txt"), "");
    EXPECT_EQ(run("career_road_last_customer.txt"), "");
    EXPECT_EQ(game->column("status", "LA7", 1), "production");
}

INSTANTIATE_TEST_SUITE_P(Profiles, FirstCityRoad,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"tablet_pl", platform::DeviceKind::Tablet, "pl"},
                                           Profile{"phone_pl", platform::DeviceKind::Phone, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
