#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/NavigationEvent.h"
#include "state/GameObj.h"
#include "studio/StripTestFixture.h"
#include "studio/palettes/ColorPalette.h"
#include "studio/palettes/ElementPalettes.h"

using namespace platform;

namespace {

struct Sent {
    std::string type;
    Params params;
};

int glowOf(const StripCell& cell) {
    return requireChild<MovieClip>(*cell.node, "Mc_glow")->currentFrame();
}
std::string levelText(const StripCell& cell) {
    return requireChild<TextField>(*requireChild<MovieClip>(*cell.node, "mc_lock"), "txtLevel")->text();
}

// The decorating screen and the screen container as recorders of what the palettes send, and
// the design object's first colour charge as a flag and a list of charges.
struct PaletteFixture : striptest::StripFixture {
    std::shared_ptr<Sprite> game = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> screen = std::make_shared<Sprite>();
    std::vector<Sent> tasks, screens;
    std::string lockPopupText;
    bool colorAdded = false;
    std::vector<int> charges;
    int coinRefreshes = 0;

    void SetUp() override {
        StripFixture::SetUp();
        stage->addChildAt(game, 0);
        game->addChild(screen);
        screen->addEventListener(NavigationEvent::CHANGE_TASK, [this](Event& e) {
            tasks.push_back({e.type, *static_cast<NavigationEvent&>(e).params});
        });
        game->addEventListener(NavigationEvent::CHANGE_SCREEN, [this](Event& e) {
            screens.push_back({e.type, *static_cast<NavigationEvent&>(e).params});
        });
        AccessoryClass::accessoryCount = 0;
    }

    PaletteContext context(const std::string& showColor = "") {
        PaletteContext ctx;
        ctx.parts = parts();
        ctx.sql = sql.get();
        ctx.screen = screen;
        ctx.game = game;
        ctx.setLockPopupText = [this](const std::string& t) { lockPopupText = t; };
        ctx.showColor = showColor;
        ctx.isColorAdded = [this] { return colorAdded; };
        ctx.markColorAdded = [this] { colorAdded = true; };
        ctx.chargeColor = [this](int coin) { charges.push_back(coin); };
        ctx.refreshCoins = [this] { ++coinRefreshes; };
        return ctx;
    }

    template <typename T>
    std::shared_ptr<T> open(const std::string& showColor = "") {
        auto palette = std::make_shared<T>(context(showColor));
        screen->addChild(palette);
        palette->init();
        return palette;
    }
    void close(const std::shared_ptr<DisplayObject>& palette) { screen->removeChild(palette); }

    // Taps an arrow until the strip's page stops moving; returns the pages passed through.
    std::vector<int> pageToEnd(ThumbnailStrip& strip, const MovieClipPtr& arrow) {
        std::vector<int> pages{strip.currentPage()};
        for (int guard = 0; guard < 30; ++guard) {
            tap(*arrow);
            finishSlide();
            if (strip.currentPage() == pages.back()) break;
            pages.push_back(strip.currentPage());
        }
        return pages;
    }
};

using ColorPaletteTest = PaletteFixture;
using PatternStripTest = PaletteFixture;
using PrintTextureTest = PaletteFixture;
using AccessoryPaletteTest = PaletteFixture;

}  // namespace

TEST_F(ColorPaletteTest, FirstOpeningChargesTheColourSlotOnceAndPicksSendTheColour) {
    auto palette = open<ColorPalette>();
    EXPECT_EQ(charges, std::vector<int>{50});
    EXPECT_TRUE(colorAdded);
    EXPECT_GE(coinRefreshes, 1) << "the counter shows the charged wallet at once";
    auto& strip = *palette->strip();
    EXPECT_TRUE(strip.isMultiLineMenuVisible());
    EXPECT_EQ(glowOf(strip.cells()[0]), strip::kGlowOn) << "colour 1 is marked at opening";
    EXPECT_EQ(strip.cells()[0].node->name(), "color1");

    // A pick sends the row's code and price.
    const StripCell& seventh = strip.cells()[6];
    tap(*seventh.node);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(paramString(tasks[0].params, "id"), "FILL_COLOR_TO_GARMENT");
    EXPECT_EQ(paramString(tasks[0].params, "color"), "0x2BB673");
    EXPECT_EQ(paramOr<int>(tasks[0].params, "coin", -1), 75);
    EXPECT_EQ(glowOf(seventh), strip::kGlowOn);
    EXPECT_EQ(glowOf(strip.cells()[0]), strip::kGlowOff);
    // Tapping the marked colour again sends the task again (the receiver refunds and charges).
    tap(*seventh.node);
    EXPECT_EQ(tasks.size(), 2u);
    shot("colour-grid");

    // Grid pages 2 to 16; on the eighth the right arrow is off.
    EXPECT_EQ(pageToEnd(strip, rightArrow), (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive);
    // To the single line: first page, the mark on the last pick.
    tap(*toggle);
    EXPECT_FALSE(strip.isMultiLineMenuVisible());
    EXPECT_EQ(strip.currentPage(), 1);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
    EXPECT_EQ(glowOf(*strip.cellById(7)), strip::kGlowOn);
    EXPECT_EQ(glowOf(*strip.cellById(1)), strip::kGlowOff);
    EXPECT_EQ(panel->y(), 1024 - 560 + 180);
    EXPECT_EQ(rightArrow->y(), panel->y() + 100);
    EXPECT_EQ(pageToEnd(strip, rightArrow).back(), 16);

    // Reopening the palette in the same design charges nothing.
    palette->removeAssets();
    close(palette);
    auto again = open<ColorPalette>();
    EXPECT_EQ(charges, std::vector<int>{50});
    again->removeAssets();
    // A new design (the picker cleared the flag) is charged again.
    colorAdded = false;
    open<ColorPalette>()->removeAssets();
    EXPECT_EQ(charges, (std::vector<int>{50, 50}));
}

TEST_F(PatternStripTest, ColourLineBeneathPagesOnTheSecondPairAndFoldsAway) {
    setState("patterns", "unlock");
    // In the decorating screen's order: the pattern strip, then the colour line it folds.
    auto pattern = std::make_shared<PatternClass>(context("pattern"));
    screen->addChild(pattern);
    pattern->init();
    auto colour = open<ColorPalette>("pattern");
    pattern->setColorPalette(colour);
    auto& line = *colour->strip();
    auto& patterns = *pattern->strip();
    EXPECT_FALSE(line.isMultiLineMenuVisible());
    EXPECT_EQ(line.window()->y(), 140);
    EXPECT_EQ(glowOf(*line.cellById(2)), strip::kGlowOn) << "the Pattern tab marks colour 2";
    EXPECT_EQ(glowOf(*line.cellById(1)), strip::kGlowOff);
    EXPECT_EQ(toggle->scaleY(), -1);
    for (const auto& cell : patterns.cells())
        EXPECT_EQ(glowOf(cell), strip::kGlowOff) << "a new strip shows no glow";
    shot("pattern-tab");

    // Each row pages with its own pair, independently.
    tap(*rightArrow1);
    finishSlide();
    EXPECT_EQ(line.currentPage(), 2);
    EXPECT_EQ(patterns.currentPage(), 1);
    EXPECT_EQ(looks(leftArrow1), strip::kArrowActive);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive) << "the pattern row's arrows stay";
    swipeAt({400, centreOf(*line.cells()[5].node).y}, 1);
    finishSlide();
    EXPECT_EQ(line.currentPage(), 1);
    EXPECT_EQ(looks(leftArrow1), strip::kArrowInactive);
    EXPECT_EQ(looks(rightArrow1), strip::kArrowActive);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
    EXPECT_EQ(looks(rightArrow), strip::kArrowActive);
    EXPECT_EQ(pageToEnd(patterns, rightArrow).back(), 8);
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive);

    // A pattern pick: the command with the thumbnail's values and a new layer clip.
    const StripCell& cell = patterns.cells()[37];
    tap(*cell.node);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(paramString(tasks[0].params, "id"), "APPLY_PATTERN_TO_GARMENT");
    EXPECT_EQ(paramOr<int>(tasks[0].params, "patternNum", 0), cell.id);
    EXPECT_EQ(paramString(tasks[0].params, "type"), cell.type);
    EXPECT_EQ(paramOr<int>(tasks[0].params, "coin", 0), cell.coin);
    EXPECT_TRUE(paramOr<MovieClipPtr>(tasks[0].params, "object", nullptr));

    // Fold, in the middle of a colour slide and on the pattern row's last page: both rows back
    // to their first page, the slide stopped, the colour line and its arrows hidden.
    tap(*rightArrow1);
    tap(*toggle);
    EXPECT_TRUE(pattern->isRowFolded());
    finishSlide();
    EXPECT_EQ(line.currentPage(), 1);
    EXPECT_EQ(line.lineHolder()->x(), 65);
    EXPECT_TRUE(line.isEnabled());
    EXPECT_EQ(patterns.currentPage(), 1);
    EXPECT_EQ(patterns.lineHolder()->x(), 65);
    EXPECT_FALSE(line.window()->visible());
    EXPECT_FALSE(leftArrow1->visible());
    EXPECT_FALSE(rightArrow1->visible());
    EXPECT_EQ(toggle->scaleY(), 1);
    EXPECT_EQ(panel->y(), 1024 - 560 + 180);
    EXPECT_EQ(rightArrow->y(), panel->y() + 100);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
    EXPECT_EQ(looks(rightArrow), strip::kArrowActive);
    EXPECT_GT(alignCalls, 0);
    // A folded colour line takes no taps.
    tap(*line.cells()[0].node);
    EXPECT_EQ(tasks.size(), 1u);

    tap(*toggle);
    EXPECT_FALSE(pattern->isRowFolded());
    EXPECT_TRUE(line.window()->visible());
    EXPECT_TRUE(rightArrow1->visible());
    EXPECT_EQ(toggle->scaleY(), -1);
    EXPECT_EQ(panel->y(), 1024 - 560 + 56);
    EXPECT_EQ(rightArrow1->y(), panel->y() + 240);
    EXPECT_EQ(rightArrow->y(), panel->y() + 90);

    // Deleting the pattern layer turns its glow off; closing the tab drops the toggle handler.
    pattern->removeGlow(cell.id);
    EXPECT_EQ(glowOf(*patterns.cellById(cell.id)), strip::kGlowOff);
    EXPECT_EQ(pattern->currentID(), cell.id);
    pattern->removeAssets();
    colour->removeAssets();
    EXPECT_FALSE(toggle->hasEventListener(MouseEvent::CLICK));
    EXPECT_FALSE(rightArrow1->visible());
}

TEST_F(PrintTextureTest, TwoRowsPageAndPickIndependentlyAndLocksExplainThemselves) {
    // Only the first row of each stays locked (a FashionShow element).
    sql->updateTable("UPDATE prints SET state = 'unlock' WHERE ID > 1");
    sql->updateTable("UPDATE textures SET state = 'unlock' WHERE ID > 1");
    // In the decorating screen's order: the print strip, then the texture row it folds.
    auto print = std::make_shared<PrintClass>(context("print"));
    screen->addChild(print);
    print->init();
    auto texture = std::make_shared<TextureClass>(context("print"));
    screen->addChild(texture);
    texture->init();
    print->setTexture(texture);
    auto& prints = *print->strip();
    auto& textures = *texture->strip();
    EXPECT_EQ(prints.lineHolder()->y(), 83);
    EXPECT_EQ(textures.lineHolder()->y(), 222);

    // A slide of one row does not block the other.
    tap(*rightArrow);
    tap(*rightArrow1);
    EXPECT_FALSE(prints.isEnabled());
    EXPECT_FALSE(textures.isEnabled());
    finishSlide();
    EXPECT_EQ(prints.currentPage(), 2);
    EXPECT_EQ(textures.currentPage(), 2);
    EXPECT_EQ(pageToEnd(prints, rightArrow).back(), 17);
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive);
    EXPECT_EQ(pageToEnd(textures, rightArrow1).back(), 15);
    EXPECT_EQ(looks(rightArrow1), strip::kArrowInactive);
    tap(*toggle);  // fold: both rows back to their first page, the texture row hidden
    EXPECT_FALSE(textures.window()->visible());
    EXPECT_EQ(prints.currentPage(), 1);
    EXPECT_EQ(textures.currentPage(), 1);
    tap(*toggle);
    EXPECT_TRUE(textures.window()->visible());

    // Picks: each strip keeps its own glow.
    const StripCell& p = prints.cells()[3];
    const StripCell& t = textures.cells()[10];
    tap(*prints.cells()[2].node);
    tap(*p.node);
    tap(*rightArrow1);
    finishSlide();
    tap(*rightArrow1);
    finishSlide();
    tap(*t.node);
    EXPECT_EQ(glowOf(p), strip::kGlowOn);
    EXPECT_EQ(glowOf(t), strip::kGlowOn);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(paramString(tasks[1].params, "id"), "APPLY_PRINT_TO_GARMENT");
    EXPECT_EQ(paramOr<int>(tasks[1].params, "printNum", 0), p.id);
    EXPECT_EQ(paramString(tasks[2].params, "id"), "APPLY_TEXTURE_TO_GARMENT");
    EXPECT_EQ(paramOr<int>(tasks[2].params, "textureNum", 0), t.id);
    EXPECT_EQ(paramOr<int>(tasks[2].params, "coin", 0), t.coin);
    shot("print-tab");

    // A locked FashionShow print: its label, and its tap opens the lock popup, sending no task.
    tap(*toggle);
    tap(*toggle);
    const StripCell& locked = prints.cells()[0];
    ASSERT_TRUE(locked.locked);
    EXPECT_EQ(levelText(locked), "fashionShow");
    tap(*locked.node);
    EXPECT_EQ(tasks.size(), 3u);
    EXPECT_EQ(lockPopupText, "This will unlock after participating FashionShow.");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(paramString(screens[0].params, "popup"), "addPopUp");
    EXPECT_EQ(paramString(screens[0].params, "type"), "popup");
    EXPECT_EQ(paramString(screens[0].params, "FrameLabel"), "lockPopup");
    EXPECT_EQ(levelText(textures.cells()[0]), "fashionShow");

    // Clearing the print layer turns off only the print's glow.
    print->removeGlow(p.id);
    EXPECT_EQ(glowOf(p), strip::kGlowOff);
    EXPECT_EQ(glowOf(t), strip::kGlowOn);
    print->removeAssets();
    texture->removeAssets();

    // Reopening the tab shows no glow.
    auto print2 = std::make_shared<PrintClass>(context("print"));
    screen->addChild(print2);
    print2->init();
    for (const auto& cell : print2->strip()->cells()) ASSERT_EQ(glowOf(cell), strip::kGlowOff);
}

TEST_F(AccessoryPaletteTest, EveryPickPlacesANewlyNamedAccessoryEvenWhenRefused) {
    sql->updateTable("UPDATE accessories SET state = 'unlock' WHERE unlockCity IN ('LA', 'PARIS')");
    auto palette = open<AccessoryClass>();
    auto& strip = *palette->strip();
    EXPECT_TRUE(strip.isMultiLineMenuVisible());
    EXPECT_EQ(strip.currentPage(), 2);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
    EXPECT_EQ(panel->y(), 1024 - 560 + 130);
    EXPECT_EQ(rightArrow->y(), panel->y() + 168);

    // The receiver refuses nothing here or everything: the palette counts and marks either way.
    const StripCell& cell = strip.cells()[1];
    ASSERT_FALSE(cell.locked);
    for (int i = 0; i < 3; ++i) tap(*cell.node);
    ASSERT_EQ(tasks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(paramString(tasks[size_t(i)].params, "id"), "APPLY_ACCESSORY_TO_GARMENT");
        EXPECT_EQ(paramOr<int>(tasks[size_t(i)].params, "accessoryNum", 0), cell.id);
        auto node = paramOr<MovieClipPtr>(tasks[size_t(i)].params, "object", nullptr);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->name(), "acc" + std::to_string(i + 1));
    }
    EXPECT_EQ(glowOf(cell), strip::kGlowOn);
    // Deleting it turns the glow off; the next pick takes the next number, not the freed one.
    palette->removeGlow(cell.id);
    EXPECT_EQ(glowOf(cell), strip::kGlowOff);
    tap(*strip.cells()[0].node);
    EXPECT_EQ(paramOr<MovieClipPtr>(tasks.back().params, "object", nullptr)->name(), "acc4");

    // A locked accessory of SYDNEY.
    const StripCell* sydney = nullptr;
    auto rows = strip::elementRows(*sql, strip::Catalogue::Accessories, GameObj::accessoryCount);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].unlockCity == "SYDNEY") sydney = &strip.cells()[i];
    ASSERT_NE(sydney, nullptr);
    EXPECT_EQ(levelText(*sydney), "lvl 32");
    while (centreOf(*sydney->node).x > 730) {
        tap(*rightArrow);
        finishSlide();
    }
    tap(*sydney->node);
    EXPECT_EQ(lockPopupText, "This will unlock in Sydney.");
    EXPECT_EQ(tasks.size(), 4u);
    EXPECT_EQ(pageToEnd(strip, rightArrow).back(), 8) << "4 grid pages";
    shot("accessory-grid");

    // The toggle switches to the single line of 8 pages, the mark on the last pick.
    tap(*toggle);
    EXPECT_EQ(strip.currentPage(), 1);
    EXPECT_EQ(glowOf(*strip.cellById(strip.cells()[0].id)), strip::kGlowOn);
    EXPECT_EQ(pageToEnd(strip, rightArrow).back(), 8);
    palette->removeAssets();
    EXPECT_FALSE(toggle->hasEventListener(MouseEvent::CLICK));
}
