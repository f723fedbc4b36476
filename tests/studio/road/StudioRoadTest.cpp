// The studio's road driven by the scripts tests/e2e/studio_*.txt in a headless run of the whole
// game, in the tablet and phone profiles and in a language with long words: a garment picked on
// the picker and designed with every palette on the decorating screen, a shot of each tab, up to
// Done. With every catalogue row open, the test puts a PARIS order in hand and opens its picker
// as the order board does. The screenshots land in the test's working folder,
// studio_road_<profile>_<file>.
#include <gtest/gtest.h>

#include "studio/ingame/IngameScreen.h"
#include "studio/picker/TrialScreen.h"
#include "support/Scripts.h"
#include "support/TestGame.h"

using testgame::Profile;
using testgame::TestGame;

namespace {

class StudioRoad : public ::testing::TestWithParam<Profile> {
  protected:
    // The script with its shots renamed for this profile.
    std::string run(TestGame& r, const std::string& name) {
        return r.runScript(name, "studio_road_" + std::string(GetParam().name) + "_");
    }
};

}  // namespace

TEST_P(StudioRoad, APickedDressDesignedWithEveryPaletteUpToDone) {
    TestGame r({.lang = GetParam().lang, .device = GetParam().device});
    r.unlockCatalogue();
    GameObj::totalCoins = 3000;
    // PARIS1's first garment is a dress; the first visit opens the tip popup.
    r.openGarment(2, 1, 1);
    ASSERT_EQ(GameObj::SELECTED_DESIGN, "dressScreen");
    EXPECT_EQ(run(r, "studio_picker.txt"), "");
    EXPECT_EQ(Game::customerArray[2].cut, 13);
    EXPECT_EQ(run(r, "studio_decorate.txt"), "");
    EXPECT_LT(GameObj::inGameCoins, GameObj::totalCoins);
    EXPECT_EQ(IngameScreen::myCurrentDress, r.live<IngameScreen>("ingameScreen")->garment);
}

// The two-row tabs fold their lower row away on the real screen, which builds the lower strip
// after the upper one.
TEST_P(StudioRoad, FoldingATwoRowTabHidesItsLowerRow) {
    TestGame r({.lang = GetParam().lang, .device = GetParam().device});
    r.unlockCatalogue();
    GameObj::totalCoins = 3000;
    r.openGarment(2, 1, 1);
    EXPECT_EQ(run(r, "studio_picker.txt"), "");
    EXPECT_EQ(run(r, "studio_panel.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Profiles, StudioRoad,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
