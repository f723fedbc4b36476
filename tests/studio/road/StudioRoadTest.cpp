// The studio's road driven by the scripts tests/e2e/studio_*.txt in a headless run of the whole
// game, in the tablet and phone profiles and in a language with long words: a garment picked on
// the picker and designed with every palette on the decorating screen, a shot of each tab, up to
// Done. The order board and the contest board that open the picker are another part of the
// game; the test puts the order in hand and opens the picker as they do. The screenshots land in
// the test's working folder, studio_road_<profile>_<file>.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/home/RoadScript.h"
#include "studio/StudioRun.h"
#include "studio/strip/ThumbnailStrip.h"

using roadscript::Profile;
using studiorun::StudioRun;

namespace {

// The strip of the live studio screen that a script names: "cut" (the picker's), "color",
// "print", "texture", "pattern" or "accessory".
std::shared_ptr<ThumbnailStrip> stripOf(StudioRun& r, const std::string& name) {
    if (name == "cut") {
        auto picker = r.live<TrialScreen>(GameObj::SELECTED_DESIGN);
        return picker ? picker->strip() : nullptr;
    }
    auto screen = r.live<IngameScreen>("ingameScreen");
    if (!screen) return nullptr;
    if (name == "color" && screen->colorPalette) return screen->colorPalette->strip();
    if (name == "print" && screen->prints) return screen->prints->strip();
    if (name == "texture" && screen->texture) return screen->texture->strip();
    if (name == "pattern" && screen->pattern) return screen->pattern->strip();
    if (name == "accessory" && screen->accessory) return screen->accessory->strip();
    return nullptr;
}

class StudioRoad : public ::testing::TestWithParam<Profile> {
  protected:
    // The script line by line, its shots renamed for this profile. "tapcell STRIP N" taps cell N
    // (from 0, in the order the strip lists its rows) of a strip on view: the cell's names
    // depend on the catalogue's labels and two strips of a tab share their holders' names, so
    // the test finds the cell and taps the point at its centre.
    std::string run(StudioRun& r, const std::string& name) {
        const std::string text = roadscript::load(name, "studio_road_" + std::string(GetParam().name) + "_");
        return roadscript::runLines(name, text, [&](const std::string& line) -> std::string {
            if (line.rfind("tapcell ", 0) != 0) return r.run(line);
            std::istringstream words(line.substr(8));
            std::string strip;
            size_t index = 0;
            words >> strip >> index;
            return tapCell(r, strip, index);
        });
    }
    static std::string tapCell(StudioRun& r, const std::string& strip, size_t index) {
        auto s = stripOf(r, strip);
        if (!s || index >= s->cells().size()) return "no cell";
        auto& node = *s->cells()[index].node;
        platform::Rect b = node.getBounds(&r.host().stage());
        // Straight to the input, as "tap PATH" does: on a phone the visible stage reaches past
        // the 1024 units that "tapat" accepts.
        platform::Point at{b.x + b.width / 2, b.y + b.height / 2};
        r.host().input().pointerDown(at);
        r.host().input().pointerUp(at);
        r.host().loop().drain();
        return "";
    }
};

}  // namespace

TEST_P(StudioRoad, APickedDressDesignedWithEveryPaletteUpToDone) {
    StudioRun r({GetParam().lang, GetParam().device, ""});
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
// after the upper one: the row is hidden, not left standing under the tabs.
TEST_P(StudioRoad, FoldingATwoRowTabHidesItsLowerRow) {
    StudioRun r({GetParam().lang, GetParam().device, ""});
    r.unlockCatalogue();
    GameObj::totalCoins = 3000;
    r.openGarment(2, 1, 1);
    EXPECT_EQ(r.run("tap tipPopup/popup"), "");
    EXPECT_EQ(tapCell(r, "cut", 2), "");
    EXPECT_EQ(r.run("tap dressScreen/btn_next"), "");
    auto screen = r.live<IngameScreen>("ingameScreen");
    ASSERT_TRUE(screen);
    const std::string fold = "tap ingameScreen/mc_bottomPanelBg/btn_downArrow";
    for (const char* tab : {"btnPrint", "btnPattern"}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(r.run(std::string("tap ingameScreen/") + tab), "");
        auto lower =
            std::string(tab) == "btnPrint" ? screen->texture->strip() : screen->colorPalette->strip();
        ASSERT_TRUE(lower && lower->window());
        EXPECT_TRUE(lower->window()->visible());
        EXPECT_EQ(r.run(fold), "");
        EXPECT_FALSE(lower->window()->visible()) << "folded";
        EXPECT_FALSE(screen->getChildByName("rightArrow1")->visible());
        EXPECT_EQ(r.run(fold), "");
        EXPECT_TRUE(lower->window()->visible()) << "unfolded";
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, StudioRoad,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
