// The rules of the decorating screen, the garment picker and the tip popup, as tables.
#include <gtest/gtest.h>

#include "studio/ingame/IngameRules.h"
#include "studio/picker/TrialRules.h"
#include "studio/tip/TipRules.h"

namespace {

// The height depends on both the kind and the cut: a scarf is 250 high as cut 1 but 350 as cut 3.
// The three shoe, dress and bag rows share a container y of 380.
TEST(IngameRules, SizingByKindAndCut) {
    struct Row {
        const char* screen;
        int cut;
        double height;
        // An empty optional is an expected result too: {} equals only an empty containerX or
        // containerY, so a rule that starts returning a position where a row has none fails here,
        // even if that position is 0.
        std::optional<double> x, y;
    };
    const Row rows[] = {
        {"scarfScreen", 1, 250, {}, {}},   {"scarfScreen", 3, 350, {}, 400},
        {"scarfScreen", 5, 375, {}, {}},   {"scarfScreen", 9, 230, {}, {}},
        {"scarfScreen", 10, 350, {}, 400}, {"scarfScreen", 15, 300, {}, {}},
        {"shortScreen", 4, 250, {}, {}},   {"topScreen", 1, 400, {}, 450},
        {"sarongScreen", 1, 500, {}, {}},  {"sarongScreen", 2, 350, 400, {}},
        {"sarongScreen", 4, 500, {}, {}},  {"sarongScreen", 5, 350, 400, {}},
        {"dressScreen", 20, 600, {}, 380}, {"bagScreen", 7, 500, {}, 380},
        {"shoesScreen", 40, 500, {}, 380}, {"beachwearScreen", 2, 500, {}, {}},
        {"jacketScreen", 1, 500, {}, {}},  {"pantScreen", 16, 500, {}, {}},
        {"skirtScreen", 3, 500, {}, {}},
    };
    for (const Row& r : rows) {
        ingame::Sizing s = ingame::sizingFor(r.screen, r.cut);
        EXPECT_EQ(s.height, r.height) << r.screen << " " << r.cut;
        EXPECT_EQ(s.containerX, r.x) << r.screen << " " << r.cut;
        EXPECT_EQ(s.containerY, r.y) << r.screen << " " << r.cut;
    }
}

// The arguments are the design's width, its height and the wanted height. One factor serves both
// directions, so the proportions stay.
TEST(IngameRules, UniformScaleBringsWideDesignsTo450) {
    // 200 x 400 to a height of 600: 1.5 each way, 300 wide.
    EXPECT_DOUBLE_EQ(ingame::uniformScale(200, 400, 600), 1.5);
    // 500 x 400 to 600 would be 750 wide: 450 wide instead.
    EXPECT_DOUBLE_EQ(ingame::uniformScale(500, 400, 600), 0.9);
    // Exactly 600 wide counts as too wide.
    EXPECT_DOUBLE_EQ(ingame::uniformScale(400, 400, 600), 450.0 / 400);
    // A design with no height keeps scale 1, as 600 / 0 would give no usable factor.
    EXPECT_DOUBLE_EQ(ingame::uniformScale(10, 0, 600), 1);
}

// The counter rises with each tick and the toast shows for ticks 4 to 7. The eighth tick stops the
// clock and sets the counter back to 0.
TEST(IngameRules, ToastShowsFromTheFourthTickAndStopsAtTheEighth) {
    ingame::ToastClock clock;
    clock.start();
    std::vector<bool> seen;
    // The ninth tick falls on a stopped clock: it returns false and does not count, which is why
    // the counter is still 0 after the loop.
    for (int t = 1; t <= 9; ++t) seen.push_back(clock.tick());
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, true, true, true, false, false}));
    EXPECT_FALSE(clock.running);
    EXPECT_EQ(clock.counter, 0);
    EXPECT_TRUE(ingame::showsToast(2));
    EXPECT_FALSE(ingame::showsToast(3));
}

// Places follow from the stage height and the panel height. One strip: 1024 - 560 + 180 = 644,
// with the arrows 100 lower at 744.
TEST(IngameRules, PanelPlacesAndButtons) {
    auto one = ingame::panelPlace(ingame::PanelState::OneStrip, 1024, 560);
    EXPECT_EQ(one.panelY, 644);
    EXPECT_EQ(one.arrowY, 744);
    EXPECT_FALSE(one.secondPairY);
    auto reset = ingame::panelPlace(ingame::PanelState::OneStripAfterReset, 1024, 560);
    // After a reset the arrows sit at 734, 10 higher than the 744 of the plain one-strip state.
    EXPECT_EQ(reset.arrowY, 734);
    auto two = ingame::panelPlace(ingame::PanelState::TwoStrips, 1194, 560);
    // Two strips: 1194 - 560 + 56 = 690, the first pair of arrows 90 below the panel's y and the
    // second pair 240 below. The palette tests expect the same offsets on a stage 1024 high.
    EXPECT_EQ(two.panelY, 690);
    EXPECT_EQ(two.arrowY, 780);
    EXPECT_EQ(two.secondPairY, 930);
    EXPECT_EQ(ingame::doneButtonsY(644), 564);
    EXPECT_EQ(ingame::clearButtonY(644), 436);
    EXPECT_EQ(ingame::tabY(1024, 100), 959);
}

// The number keys must match the parameter names the palettes send with their picks, such as
// "patternNum"; a different spelling here would lose the picked number.
TEST(IngameRules, CommandRouting) {
    struct Row {
        const char* id;
        ingame::Command command;
        const char* key;
        double scale;
    };
    const Row rows[] = {
        {"FILL_COLOR_TO_GARMENT", ingame::Command::FillColor, "", 0},
        {"APPLY_PATTERN_TO_GARMENT", ingame::Command::Pattern, "patternNum", 0.6},
        {"APPLY_PRINT_TO_GARMENT", ingame::Command::Print, "printNum", 0.5},
        {"APPLY_TEXTURE_TO_GARMENT", ingame::Command::Texture, "textureNum", 0.6},
        {"APPLY_ACCESSORY_TO_GARMENT", ingame::Command::Accessory, "accessoryNum", 0.3},
        {"SHOW_COLOR", ingame::Command::Ignored, "", 0},
        {"REMOVE_SELECTION", ingame::Command::Ignored, "", 0},
        {"", ingame::Command::Ignored, "", 0},
    };
    // An unknown or empty id still yields a complete spec, with an empty key rather than a null
    // one. The key is a C string, so it is compared by content.
    for (const Row& r : rows) {
        ingame::CommandSpec s = ingame::commandOf(r.id);
        EXPECT_EQ(s.command, r.command) << r.id;
        EXPECT_STREQ(s.numberKey, r.key) << r.id;
        EXPECT_EQ(s.scale, r.scale) << r.id;
    }
    // Both prefixes and both letter cases are read. Text with too many digits or no number gives
    // 0, the same value as black.
    EXPECT_EQ(ingame::colorOf("0xFF8800"), 0xff8800u);
    EXPECT_EQ(ingame::colorOf("#00ff00"), 0x00ff00u);
    EXPECT_EQ(ingame::colorOf("0x12345678"), 0u);
    EXPECT_EQ(ingame::colorOf("red"), 0u);
}

TEST(IngameRules, TabsAndTheGlowOfARemovedLayer) {
    const ingame::TabSpec* print = ingame::tabOf("btnPrint");
    ASSERT_TRUE(print);
    EXPECT_STREQ(print->showColor, "print");
    EXPECT_TRUE(print->clearShown);
    EXPECT_STREQ(ingame::tabOf("btnPattern")->showColor, "pattern");
    EXPECT_FALSE(ingame::tabOf("btnColor")->clearShown);
    EXPECT_EQ(ingame::tabOf("btnClear"), nullptr);

    // The first argument is the removed layer, the second the open tab. The Print tab holds the
    // texture row as well, so a removed texture finds its strip there.
    EXPECT_EQ(ingame::glowStripFor("Accessory", "Accessory"), "Accessory");
    EXPECT_EQ(ingame::glowStripFor("Texture", "Print"), "Texture");
    EXPECT_EQ(ingame::glowStripFor("Print", "Print"), "Print");
    // A print cleared on the accessory tab: its strip is not open.
    EXPECT_EQ(ingame::glowStripFor("Print", "Accessory"), "");
    // With no tab open there is no strip whose glow could be turned off.
    EXPECT_EQ(ingame::glowStripFor("Pattern", ""), "");
    // Second orders run from 8 to 14 and belong to customers 1 to 7, so 9 becomes 9 - 7 = 2, while
    // 7 stays as it is.
    EXPECT_EQ(ingame::customerNumber(9), 2);
    EXPECT_EQ(ingame::customerNumber(7), 7);
}

// An exact match scores 40. The table is not symmetric: casual for a formal wish gives 20, but
// formal for a casual wish only 10.
TEST(TrialRules, CutScoreTable) {
    struct Row {
        const char* wanted;
        const char* cut;
        // The previous score comes back unchanged when either style is unknown: "sporty" with
        // "casual" keeps its 20.
        int previous, score;
    };
    const Row rows[] = {
        {"formal", "formal", 0, 40},
        {"formal", "casual", 0, 20},
        {"formal", "party", 0, 10},
        {"casual", "formal", 0, 10},
        {"casual", "casual", 0, 40},
        {"casual", "party", 0, 20},
        {"party", "formal", 0, 10},
        {"party", "casual", 0, 20},
        {"party", "party", 0, 40},
        // A style outside the three keeps what the earlier pick gave.
        {"party", "formal3", 40, 40},
        {"", "party", 0, 0},
        {"sporty", "casual", 20, 20},
    };
    for (const Row& r : rows)
        EXPECT_EQ(trial::cutScore(r.wanted, r.cut, r.previous), r.score) << r.wanted << " / " << r.cut;
}

// The limit is inclusive: 50 coins are enough, the amount the colour palette charges at its first
// opening in a design.
TEST(TrialRules, NextBackFigureAndEntryEvents) {
    EXPECT_EQ(trial::nextStep(49), trial::NextStep::NotEnoughCoins);
    EXPECT_EQ(trial::nextStep(50), trial::NextStep::Decorate);
    EXPECT_EQ(trial::backTarget(true).id, "customerOrderScreen");
    EXPECT_EQ(trial::backTarget(true).previous, "customerScreen");
    EXPECT_EQ(trial::backTarget(false).id, "challengeOrderScreen");
    EXPECT_EQ(trial::backTarget(false).previous, "challengeScreen");
    EXPECT_EQ(trial::figureState(true, 10, 30), 3);
    EXPECT_EQ(trial::figureState(false, 10, 30), 30);
    // The lists are compared in order, with the general event first. The second flag adds the
    // bonus event here, but not in the next case, where the third flag is set and "FW" is the only
    // addition.
    EXPECT_EQ(trial::entryEvents(true, true, false),
              (std::vector<std::string>{"Start Screen", "Start Screen - SP", "Start Screen - Bonus"}));
    EXPECT_EQ(trial::entryEvents(false, true, true),
              (std::vector<std::string>{"Start Screen", "Start Screen - FW"}));
    EXPECT_EQ(trial::entryEvents(false, false, false),
              (std::vector<std::string>{"Start Screen", "Start Screen - MP"}));
}

// The lookup returns a pointer, null for a screen that is no picker, so the result is checked
// before its fields are read.
TEST(TrialRules, KindTable) {
    const trial::PickerKind* shoes = trial::pickerKind("shoesScreen");
    ASSERT_TRUE(shoes);
    EXPECT_EQ(shoes->slot, 10);
    EXPECT_STREQ(shoes->holder, "shoes1");
    EXPECT_EQ(shoes->hides, std::vector<std::string>{"defaultShoes"});
    EXPECT_STREQ(trial::pickerKind("beachwear")->cutClip, "beachDress");
    // An empty list is valid: a scarf hides no default clothing.
    EXPECT_TRUE(trial::pickerKind("scarfScreen")->hides.empty());
    EXPECT_EQ(trial::pickerKind("ingameScreen"), nullptr);
    // Adding or dropping a kind means changing this count too.
    EXPECT_EQ(trial::pickerKinds().size(), 11u);
}

// Taking the flag also sets it, so the first call for a city and order returns true and the next
// one false.
TEST(TrialRules, FirstVisitFlagNeverOutOfRange) {
    // Cities and orders index the table from 1, so 13 by 8 entries cover cities 1 to 12 and orders
    // 1 to 7; row and column 0 are spare.
    std::vector<std::vector<bool>> shown(13, std::vector<bool>(8, true));
    shown[1][1] = false;
    EXPECT_TRUE(trial::takeFirstVisit(shown, 1, 1));
    EXPECT_TRUE(shown[1][1]);
    EXPECT_FALSE(trial::takeFirstVisit(shown, 1, 1));
    // Second orders (8 to 14), cities outside 1 to 12 and short tables have no flag.
    EXPECT_FALSE(trial::takeFirstVisit(shown, 1, 8));
    EXPECT_FALSE(trial::takeFirstVisit(shown, 0, 1));
    EXPECT_FALSE(trial::takeFirstVisit(shown, 13, 1));
    // Each entry here is false, meaning not yet shown, so a false result can come only from the
    // bounds check: order 5 lies past the 3 columns, city 4 past the 2 rows.
    std::vector<std::vector<bool>> shortTable(2, std::vector<bool>(3, false));
    EXPECT_FALSE(trial::takeFirstVisit(shortTable, 1, 5));
    EXPECT_FALSE(trial::takeFirstVisit(shortTable, 4, 1));
}

// LA1 to LA7 map to records 1 to 7 and PARIS1 to PARIS4 continue with 8 to 11, so PARIS4 is 7 + 4
// = 11. Any other id in the table gives 0, no record; "LA12" shows that the whole number counts,
// not its first digit.
TEST(TipRules, ExtraHintRecordsAndLines) {
    struct Row {
        const char* id;
        int record;
    };
    const Row rows[] = {{"LA1", 1},    {"LA7", 7}, {"PARIS1", 8}, {"PARIS4", 11}, {"PARIS5", 0},
                        {"MILAN1", 0}, {"LA8", 0}, {"LA", 0},     {"LA12", 0},    {"", 0}};
    for (const Row& r : rows) EXPECT_EQ(tip::extraHintRecord(r.id), r.record) << r.id;
    // An empty hint gives no line at all, not a bare pair of brackets.
    EXPECT_EQ(tip::extraHintLine(""), "");
    EXPECT_EQ(tip::extraHintLine("wear red"), "(wear red)");
    // The label brings its own colon and space, and the text follows unchanged, markup included.
    EXPECT_EQ(tip::eventLine("Événement : ", "Gala"), "Événement : Gala");
    EXPECT_EQ(tip::tipLine("Tipp: ", "<b>x</b>"), "Tipp: <b>x</b>");
    // A table without the labels: the English ones.
    EXPECT_EQ(tip::eventLine("", "Gala"), "Event: Gala");
    EXPECT_EQ(tip::tipLine("", "Red"), "Tip: Red");
    EXPECT_EQ(tip::themeLine("Retro"), "Theme : Retro");
}

}  // namespace
