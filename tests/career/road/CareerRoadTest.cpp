// The career's order road driven by the scripts tests/e2e/career_*.txt in a headless run, in the
// tablet and phone profiles and in a language with long words. Where a step belongs to a screen of
// another part of the game that is not there yet (the city map's city tap, the output screen's
// Production, the message popup's Yes), the test does what that screen does and the script goes on.
// The screenshots land in the test's working folder, career_road_<profile>_<file>.
#include <gtest/gtest.h>

#include "career/customerList/CareerRun.h"
#include "career/orderBoard/CustomerOrderScreen.h"
#include "shell/ShellSeams.h"
#include "shell/home/RoadScript.h"

using careerrun::CareerRun;
using roadscript::Profile;

namespace {

class CareerRoad : public ::testing::TestWithParam<Profile> {
  protected:
    // The script with its shots renamed for this profile.
    std::string run(CareerRun& r, const std::string& name) {
        return r.run(roadscript::load(name, "career_road_" + std::string(GetParam().name) + "_"));
    }
};

}  // namespace

TEST_P(CareerRoad, FromTheListThroughProductionToAnInstantFinish) {
    CareerRun r({GetParam().lang, GetParam().device, ""});
    r.openCity(1);
    EXPECT_EQ(run(r, "career_list_to_board.txt"), "");

    // The output screen's Production for the top: the row in production, the production screen.
    Game::currentorderNum = 1;
    Game::currentItemID = "item1";
    r.setRow("LA1", 1, "production");
    r.navigate("productionScreen", "customerOrderScreen");
    EXPECT_EQ(run(r, "career_production.txt"), "");
    EXPECT_EQ(r.column("status", "LA1", 1), "ready");

    // The pants go into production for half an hour, seen on the board.
    DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {1800, "pant"});
    Game::currentorderNum = 2;
    Game::currentItemID = "item2";
    r.setRow("LA1", 2, "production");
    r.navigate("productionScreen", "customerOrderScreen");
    r.run("tap productionScreen/btnBack");
    const int gems = GameObj::totalGems;
    EXPECT_EQ(run(r, "career_instant_finish.txt"), "");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "finish");
    // The message popup's Yes: the popup closes and the board finishes the garment.
    r.run("back");
    dynamic_cast<shellseams::GarmentActions&>(*r.game().customerOrderScreen).finishGarment();
    EXPECT_EQ(GameObj::totalGems, gems - 30);
    EXPECT_EQ(r.column("status", "LA1", 2), "ready");
    EXPECT_EQ(run(r, "career_finished.txt"), "");
}

// The last customer waiting, all of her garments in production: the promotion row and the waiting
// notice below her row.
TEST_P(CareerRoad, LastCustomerWaiting) {
    CareerRun r({GetParam().lang, GetParam().device, ""});
    for (int n = 1; n <= 6; ++n)
        DocumentClass::sqlConn->updateTable(
            "UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
            {"true", "LA" + std::to_string(n), "ord1"});
    r.setRow("LA7", 1, "production", r.now() + 600'000);
    r.setRow("LA7", 2, "ready");
    r.openCity(1);
    EXPECT_EQ(run(r, "career_last_customer.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Profiles, CareerRoad,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
