/*
 * Drives real ThumbnailStrip objects with taps and swipes on the fixture's stage, using rows from
 * the catalogue database. A test fills a StripSettings, creates the strip, sets its callbacks and
 * then shows the line or the grid, which builds the cells. Page moves are slides that run on the
 * fixture's loop, so finishSlide has to follow an arrow tap before the next one counts. Lock
 * states are changed in the database before the strip is built. The strips share one panel, one
 * toggle and one set of arrows, so an earlier strip must be gone before the next is tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/anim/Tween.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "state/GameObj.h"
#include "studio/StripTestFixture.h"
#include "studio/design/GarmentArt.h"
#include "studio/strip/GarmentStrip.h"

using namespace platform;
using striptest::StripFixture;

namespace {

// A print strip on the main pair, as the Print tab builds it.
StripSettings printStrip(sqlconnect* sql) {
    StripSettings s;
    s.prefix = "print";
    s.thumbnailSymbol = "PrintThumbnail";
    s.lockTable = strip::LockTable::CitiesAndFashionShow;
    // The count goes in unrounded; the garment picker rounds its own up.
    s.noofPages = strip::pageCount(GameObj::printCount);
    s.lineHolderY = 83;
    s.firstY = 52;
    // The rows are fetched through this function and not stored in the settings. It keeps the raw
    // connection pointer, so the connection must outlive the strip. The form is ignored because
    // line and grid show the same prints.
    s.rows = [sql](strip::Form) {
        return strip::elementRows(*sql, strip::Catalogue::Prints, GameObj::printCount);
    };
    return s;
}

// The same prints with the grid form and its toggle switched on. The other holder and cell heights
// are the ones the grid test counts its positions from.
StripSettings gridStrip(sqlconnect* sql) {
    StripSettings s = printStrip(sql);
    s.hasGrid = true;
    s.lineHolderY = 65;
    s.firstY = 70;
    return s;
}

// Reads a text inside the badge: txtLevel for a locked cell, txtCoin for one with a price.
std::string badgeText(const StripCell& cell, const char* text) {
    auto badge = requireChild<MovieClip>(*cell.node, "mc_lock");
    return requireChild<TextField>(*badge, text)->text();
}
int glow(const StripCell& cell) {
    return requireChild<MovieClip>(*cell.node, "Mc_glow")->currentFrame();
}

using ThumbnailStripTest = StripFixture;

}  // namespace

// The element number of a thumbnail is the state of its art that carries the row's label, and
// that state shows the catalogue picture of the same number, whatever the row's ID.
TEST_F(ThumbnailStripTest, ElementNumberIsTheStateOfTheRowsLabelAndShowsThatPicture) {
    // One row for each element catalogue, so that all four go through the same check of label,
    // state number and picture.
    struct Table {
        strip::Catalogue catalogue;
        const char* symbol;
        int count;
    } tables[] = {{strip::Catalogue::Patterns, "PatternThumbnail", GameObj::patternCount},
                  {strip::Catalogue::Prints, "PrintThumbnail", GameObj::printCount},
                  {strip::Catalogue::Textures, "TextureThumbnail", GameObj::textureCount},
                  {strip::Catalogue::Accessories, "AccessoryThumbnail", GameObj::accessoryCount}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.symbol);
        StripSettings s;
        s.prefix = "e";
        s.thumbnailSymbol = t.symbol;
        s.noofPages = strip::pageCount(t.count);
        // The lambda refers to the loop's t. That holds because the strip is local to the same
        // pass and is gone before t changes.
        s.rows = [&](strip::Form) { return strip::elementRows(*sql, t.catalogue, t.count); };
        auto strip = ThumbnailStrip::create(s, parts());
        strip->showSingleLineThumbnails();
        // Fatal on purpose, since the loop below uses one index for both the rows and the cells.
        ASSERT_EQ(int(strip->cells().size()), t.count) << "every row has its state";
        std::set<int> ids;
        int differentFromRowId = 0;
        auto rows = strip::elementRows(*sql, t.catalogue, t.count);
        for (size_t i = 0; i < rows.size(); ++i) {
            const StripCell& cell = strip->cells()[i];
            auto thumb = requireChild<MovieClip>(*cell.node, "ThumbMC");
            EXPECT_EQ(thumb->currentFrameLabel(), rows[i].label);
            EXPECT_EQ(cell.id, thumb->frameOfLabel(rows[i].label));
            // State n holds picture n (the generated art names it pic<n>, from ".../<kind><n>.png").
            EXPECT_TRUE(thumb->getChildByName("pic" + std::to_string(cell.id))) << rows[i].label;
            std::string name = s.prefix;
            name += std::to_string(cell.id);
            EXPECT_EQ(cell.node->name(), name);
            ids.insert(cell.id);
            // The comparison adds 1 for each cell whose state number differs from its row ID. If
            // the two agreed everywhere, code that used the row ID by mistake would pass this
            // test, which is why the count must be above 0.
            differentFromRowId += cell.id != cell.rowId;
        }
        EXPECT_EQ(int(ids.size()), t.count) << "one state per element";
        EXPECT_GT(differentFromRowId, 0) << "the rows do not come in the order of the art's states";
    }
}

TEST_F(ThumbnailStripTest, EveryCutOfEveryKindHasItsState) {
    // Filled in by garmentStripKinds through a reference and then used as the length of the
    // returned array.
    int n = 0;
    const GarmentStripKind* kinds = garmentStripKinds(n);
    ASSERT_EQ(n, 11);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(std::string(kinds[k].screenId));
        auto strip = ThumbnailStrip::create(garmentStripSettings(kinds[k], sql.get()), parts());
        strip->showMultiLineThumbnails();
        auto rows = strip::cutRows(*sql, kinds[k].kind);
        ASSERT_EQ(strip->cells().size(), rows.size());
        ASSERT_FALSE(rows.empty());
        // A kind may have fewer rows than states, so the count is an upper limit for the rows and
        // also for each cut's number.
        EXPECT_LE(int(rows.size()), kinds[k].count);
        std::set<int> cuts;
        for (const auto& cell : strip->cells()) {
            EXPECT_GE(cell.id, 1);
            EXPECT_LE(cell.id, kinds[k].count);
            cuts.insert(cell.id);
        }
        // The set drops duplicates, so equal sizes mean that no two cells share a cut.
        EXPECT_EQ(cuts.size(), rows.size());
    }
}

// The picker's thumbnail of cut n and the garment art's state n are the same cut: both carry the
// cut's label at the same state number.
TEST_F(ThumbnailStripTest, CutThumbnailsNumberTheCutsAsTheGarmentArtDoes) {
    // The order must match that of garmentStripKinds, because index k picks an entry from both
    // lists. A new kind needs its symbol at the same place here.
    const char* cutSymbols[] = {"BeachwearCuts", "DressCuts", "JacketCuts", "PantCuts",
                                "ScarfCuts",     "ShortCuts", "SkirtCuts",  "TopCuts",
                                "SarongCuts",    "ShoesCuts", "BagCuts"};
    // The cut art joins the library when the studio first needs it.
    ASSERT_TRUE(ensureGarmentArt().ok());
    ASSERT_TRUE(library.has(cutSymbols[0]));
    int n = 0;
    const GarmentStripKind* kinds = garmentStripKinds(n);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(cutSymbols[k]);
        auto thumbs = library.create(std::string(kinds[k].symbol) + "States");
        auto cuts = library.create(cutSymbols[k]);
        // The check runs one way: each label of the thumbnail must have the same frame in the cut
        // art. Further states in the cut art would not be noticed.
        for (const auto& [label, frame] : thumbs->labels())
            EXPECT_EQ(cuts->frameOfLabel(label), frame) << label;
    }
}

TEST_F(ThumbnailStripTest, ArrowSlideIsRefusedWhileItRunsAndSetsTheLooksAtItsEnd) {
    auto strip = ThumbnailStrip::create(printStrip(sql.get()), parts());
    strip->showSingleLineThumbnails();
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
    EXPECT_EQ(looks(rightArrow), strip::kArrowActive);

    tap(*rightArrow);
    // The strip is disabled as soon as the slide starts, and the page number changes at once,
    // before the cells have arrived.
    EXPECT_FALSE(strip->isEnabled());
    EXPECT_EQ(strip->currentPage(), 2);
    loop.runFor(100);
    double midway = strip->lineHolder()->x();
    // The slide goes from 65 to 65 - 675 = -610. A value strictly between them shows that the
    // holder moves gradually and has not jumped.
    EXPECT_LT(midway, 65);
    EXPECT_GT(midway, 65 - 675);
    tap(*rightArrow);  // during the slide: dropped, not queued
    swipeAt(centreOf(*strip->cells()[0].node), -1);
    EXPECT_EQ(strip->currentPage(), 2);
    finishSlide();
    EXPECT_TRUE(strip->isEnabled());
    EXPECT_EQ(strip->currentPage(), 2);
    EXPECT_EQ(strip->lineHolder()->x(), 65 - 675);
    EXPECT_EQ(looks(leftArrow), strip::kArrowActive);
    EXPECT_EQ(looks(rightArrow), strip::kArrowActive);
    // The second pair pages another strip and leaves this one alone.
    tap(*rightArrow1);
    // Given time in case a slide had started; the page must still be 2 afterwards.
    finishSlide();
    EXPECT_EQ(strip->currentPage(), 2);

    // After the slide the next tap works; on to the last page.
    for (int page = 3; page <= 17; ++page) {
        tap(*rightArrow);
        finishSlide();
        ASSERT_EQ(strip->currentPage(), page);
    }
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive);
    EXPECT_EQ(looks(leftArrow), strip::kArrowActive);
    tap(*rightArrow);
    // Asked straight after the tap, without finishSlide: a slide that had started would have
    // disabled the strip.
    EXPECT_TRUE(strip->isEnabled()) << "no slide past the last page";
    EXPECT_EQ(strip->currentPage(), 17);
    // Page 17 shows prints 81 to 83 of the table and two empty cells.
    double holderX = strip->lineHolder()->x();
    int onPage = 0;
    for (const auto& cell : strip->cells()) {
        // Cell x plus holder x gives the place on the panel. On page 17 the holder is at 65 - 16 *
        // 675 = -10735, so the 81st cell, at 10852, shows at 117, while the 80th, at 10717, falls
        // to -18 and is not counted.
        double x = cell.node->x() + holderX;
        if (x >= 50 && x < 730) {
            ++onPage;
            EXPECT_GE(cell.rowId, 81);
        }
    }
    EXPECT_EQ(onPage, 3);
    shot("print-strip-last-page");
}

TEST_F(ThumbnailStripTest, SwipesPageTheStripAndCellsOutsideTheMaskTakeNoTaps) {
    // With every print unlocked, a missing pick below can only come from where the tap landed and
    // not from a lock.
    setState("prints", "unlock");
    auto strip = ThumbnailStrip::create(printStrip(sql.get()), parts());
    int picks = 0;
    strip->setOnPick([&](StripCell&) { ++picks; });
    strip->showSingleLineThumbnails();

    // The sixth cell stands past the window's right edge, partly on the stage: there it takes no
    // tap. The fifth, inside the window, does.
    const StripCell& sixth = strip->cells()[5];
    // The bounds are taken on the stage to find a point that lies over the sixth cell but beyond
    // the window's edge. The assertion on r.x guards the choice of 750: if the layout moved the
    // cell further right, the tap would prove nothing.
    Rect r = sixth.node->getBounds(stage.get());
    Point outside{750, r.y + r.height * 0.85};
    ASSERT_LT(r.x, 750);
    EXPECT_NE(stage->hitTest(outside), sixth.node);
    tapAt(outside);
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(strip->currentID(), 0);
    EXPECT_EQ(stage->hitTest(centreOf(*strip->cells()[4].node)), strip->cells()[4].node);
    tap(*strip->cells()[7].node);  // far beyond the window and the stage
    EXPECT_EQ(picks, 0);

    // An upward swipe has no horizontal offset: nothing.
    Point c = centreOf(*strip->cells()[2].node);
    // The swipe is done by hand because swipeAt makes horizontal ones. x stays the same
    // throughout, so the offset is 0 and no direction results.
    input->pointerDown(c);
    loop.runFor(50);
    input->pointerMove({c.x, c.y - 200});
    input->pointerUp({c.x, c.y - 200});
    swipeAt(centreOf(*strip->cells()[2].node), 1);  // rightward on the first page: nothing
    // No finishSlide comes before this check, so an enabled strip means that neither gesture
    // started a slide.
    EXPECT_TRUE(strip->isEnabled());
    EXPECT_EQ(strip->currentPage(), 1);
    swipeAt(centreOf(*strip->cells()[2].node), -1);
    EXPECT_EQ(picks, 0) << "a swipe is no tap";
    finishSlide();
    EXPECT_EQ(strip->currentPage(), 2);
    // Now the sixth cell is in view and takes the tap.
    tap(*strip->cells()[5].node);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(strip->currentID(), strip->cells()[5].id);
    // The cell's y keeps the swipe on the row of thumbnails; x is simply a place inside the
    // window.
    swipeAt({300, centreOf(*strip->cells()[5].node).y}, 1);
    finishSlide();
    EXPECT_EQ(strip->currentPage(), 1);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
}

TEST_F(ThumbnailStripTest, BadgesShowThePriceOrTheLockAndTheGlowFollowsTheLastPick) {
    // Unlocks part of the table, so the loop below meets both kinds of badge.
    sql->updateTable("UPDATE prints SET state = 'unlock' WHERE unlockCity IN ('LA', 'PARIS')");
    auto strip = ThumbnailStrip::create(printStrip(sql.get()), parts());
    std::vector<int> picked, locked;
    strip->setOnPick([&](StripCell& c) { picked.push_back(c.id); });
    strip->setOnLocked([&](StripCell& c) { locked.push_back(c.id); });
    strip->showSingleLineThumbnails();
    auto rows = strip::elementRows(*sql, strip::Catalogue::Prints, GameObj::printCount);
    for (size_t i = 0; i < rows.size(); ++i) {
        const StripCell& cell = strip->cells()[i];
        bool grey = requireChild<DisplayObject>(*cell.node, "mc_grey")->visible();
        auto badge = requireChild<MovieClip>(*cell.node, "mc_lock");
        EXPECT_EQ(grey, rows[i].locked());
        // The badge clip has one frame for the price and one for the lock label, and only the text
        // that belongs to the current frame is compared.
        EXPECT_EQ(badge->currentFrame(), rows[i].locked() ? strip::kLockLabel : strip::kPriceBadge);
        if (rows[i].locked())
            EXPECT_EQ(badgeText(cell, "txtLevel"),
                      strip::lockText(rows[i].unlockCity, strip::LockTable::CitiesAndFashionShow).label);
        else
            EXPECT_EQ(badgeText(cell, "txtCoin"), std::to_string(rows[i].coins));
        EXPECT_EQ(glow(cell), strip::kGlowOff) << "a new strip shows no glow";
    }
    // The first cells are FashionShow prints: locked, with the fashionShow label and message.
    const StripCell& first = strip->cells()[0];
    ASSERT_TRUE(first.locked);
    EXPECT_EQ(badgeText(first, "txtLevel"), "fashionShow");
    EXPECT_EQ(strip->lockMessageOf(first), "This will unlock after participating FashionShow.");
    tap(*first.node);
    tap(*first.node);
    // The second tap on the same locked cell reports again, so the message can be opened as often
    // as the player asks. A locked tap neither picks nor glows.
    EXPECT_EQ(locked, (std::vector<int>{first.id, first.id}));
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(glow(first), strip::kGlowOff);

    // The first unlocked print and the next: bring them into view and pick them.
    int index = 0;
    while (strip->cells()[size_t(index)].locked || strip->cells()[size_t(index + 1)].locked) ++index;
    // Five cells make a line page. A remainder below 4 means that the next cell is on the same
    // page: index 12 gives 2 and is fine, index 14 gives 4 and its neighbour would be off view.
    ASSERT_EQ(index % 5 < 4, true) << "both on one page";
    // Makes index / 5 taps on the arrow: for index 12 the loop runs twice and stops on page 3,
    // which shows cells 10 to 14.
    for (int page = 1; page < index / 5 + 1; ++page) {
        tap(*rightArrow);
        finishSlide();
    }
    const StripCell& a = strip->cells()[size_t(index)];
    const StripCell& b = strip->cells()[size_t(index + 1)];
    ASSERT_FALSE(a.locked);
    tap(*a.node);
    EXPECT_EQ(glow(a), strip::kGlowOn);
    tap(*b.node);
    EXPECT_EQ(glow(a), strip::kGlowOff);
    EXPECT_EQ(glow(b), strip::kGlowOn);
    EXPECT_EQ(picked, (std::vector<int>{a.id, b.id}));
    EXPECT_EQ(strip->currentID(), b.id);
    // Deleting that layer turns its glow off; the last pick stays recorded.
    strip->removeGlow(b.id);
    // removeGlow changes the look alone. currentID still names the cut picked last, so it must not
    // be read as a sign that the element is still on the garment.
    EXPECT_EQ(glow(b), strip::kGlowOff);
    EXPECT_EQ(strip->currentID(), b.id);
    shot("print-strip-picked");
}

TEST_F(ThumbnailStripTest, SwitchingFormsOpensTheOtherOnItsFirstPageWithTheGlowOnTheLastPick) {
    setState("prints", "unlock");
    auto strip = ThumbnailStrip::create(gridStrip(sql.get()), parts());
    strip->showSingleLineThumbnails();
    // Two slides lead to page 3, which shows cells 10 to 14; cell 11, tapped next, is therefore on
    // view.
    for (int i = 0; i < 2; ++i) {
        tap(*rightArrow);
        finishSlide();
    }
    ASSERT_EQ(strip->currentPage(), 3);
    tap(*strip->cells()[11].node);
    // Kept as a number, because after the switch the pick is looked up again among the grid's
    // cells with cellById.
    int pickedId = strip->cells()[11].id;
    EXPECT_EQ(toggle->scaleY(), 1);

    tap(*toggle);
    EXPECT_TRUE(strip->isMultiLineMenuVisible());
    // 2 is the first page of the grid, as its page number counts both rows. The line's page 3 is
    // not carried over.
    EXPECT_EQ(strip->currentPage(), 2);
    EXPECT_EQ(strip->lineHolder()->x(), 65);
    EXPECT_EQ(looks(leftArrow), strip::kArrowInactive);
    EXPECT_EQ(looks(rightArrow), strip::kArrowActive);
    // The toggle is turned upside down while the grid is open and stands upright for the line.
    EXPECT_EQ(toggle->scaleY(), -1);
    EXPECT_EQ(strip->window()->name(), "mc_emptyMultilineBaseHolder");
    EXPECT_EQ(glow(*strip->cellById(pickedId)), strip::kGlowOn);
    // Cell 7 of the grid stands on the second line.
    EXPECT_EQ(strip->cells()[7].node->x(), 52 + 135 * 2);
    EXPECT_EQ(strip->cells()[7].node->y(), 70 + 135);
    shot("print-grid");

    // A form switch in the middle of a slide stops it: the new form stands still on its first page.
    tap(*rightArrow);
    EXPECT_FALSE(strip->isEnabled());
    tap(*toggle);
    EXPECT_TRUE(strip->isEnabled());
    // The loop runs on for the length of a slide, so a slide left over from the grid would move
    // the new holder away from 65 here.
    finishSlide();
    EXPECT_FALSE(strip->isMultiLineMenuVisible());
    EXPECT_EQ(strip->currentPage(), 1);
    EXPECT_EQ(strip->lineHolder()->x(), 65);
    EXPECT_EQ(strip->window()->name(), "mc_emptyBaseHolder");
    // The window of the form being left must be taken off the panel, or each switch would add
    // another one.
    EXPECT_EQ(panel->numChildren(), 2) << "the toggle and one window";
}

TEST_F(ThumbnailStripTest, PageResetStopsARunningSlide) {
    auto strip = ThumbnailStrip::create(printStrip(sql.get()), parts());
    strip->showSingleLineThumbnails();
    tap(*rightArrow);
    // Long enough to be under way and too short to finish, so the reset meets a moving holder.
    loop.runFor(120);
    strip->setPageToFirst();
    // The strip must be enabled by the reset itself, since the slide that would have enabled it at
    // its end no longer runs.
    EXPECT_TRUE(strip->isEnabled());
    finishSlide();
    EXPECT_EQ(strip->lineHolder()->x(), 65) << "the slide does not carry on after the reset";
    EXPECT_EQ(strip->currentPage(), 1);
    tap(*rightArrow);
    finishSlide();
    EXPECT_EQ(strip->currentPage(), 2);
}

TEST_F(ThumbnailStripTest, GarmentPickerPagesAndRateBadges) {
    setState("canvas", "unlock");
    // Leaves a single locked dress, which the loop further down can find without knowing its
    // number.
    sql->updateTable("UPDATE canvas SET state = 'lock' WHERE type = 'dress' AND label = 'party10'");
    auto sarong =
        ThumbnailStrip::create(garmentStripSettings(*garmentStripKind("sarongScreen"), sql.get()), parts());
    sarong->showMultiLineThumbnails();
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive) << "one page from the start";
    tap(*rightArrow);
    swipeAt(centreOf(*sarong->cells()[0].node), -1);
    // Checked without finishing a slide first: neither the arrow nor the swipe may start one on a
    // strip with a single page.
    EXPECT_TRUE(sarong->isEnabled());
    // Still the first grid page, which is numbered 2; after the toggle the line's first page is 1.
    EXPECT_EQ(sarong->currentPage(), 2);
    tap(*toggle);
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive);
    tap(*rightArrow);
    EXPECT_EQ(sarong->currentPage(), 1);
    // The picker places the panel and the arrows (single line: offset 270, arrows at + 110).
    EXPECT_EQ(panel->y(), 1024 - 560 + 270);
    EXPECT_EQ(rightArrow->y(), panel->y() + 110);
    EXPECT_GT(alignCalls, 0);
    // Takes the first strip off before the second is shown; otherwise both would answer to the
    // same arrows and toggle.
    sarong->removeAssets();

    auto dress =
        ThumbnailStrip::create(garmentStripSettings(*garmentStripKind("dressScreen"), sql.get()), parts());
    std::vector<int> picks, offers;
    dress->setOnPick([&](StripCell& c) { picks.push_back(c.id); });
    dress->setOnLocked([&](StripCell& c) { offers.push_back(c.id); });
    dress->showMultiLineThumbnails();
    EXPECT_EQ(panel->y(), 1024 - 560 + 130);
    EXPECT_EQ(rightArrow->y(), panel->y() + 165);
    EXPECT_EQ(looks(rightArrow), strip::kArrowActive);
    // Three slides from page 2 pass 4 and 6 and end on 8, the last page for 34 cuts.
    for (int i = 0; i < 3; ++i) {
        tap(*rightArrow);
        finishSlide();
    }
    EXPECT_EQ(dress->currentPage(), 8);
    EXPECT_EQ(looks(rightArrow), strip::kArrowInactive);
    // The fourth grid page holds the last 4 cuts.
    int onLast = 0;
    // The fourth page starts at 52 + 3 * 675 = 2077. Three pages of ten hold 30 cuts, which leaves
    // 34 - 30 = 4. Each comparison adds 0 or 1.
    for (const auto& cell : dress->cells()) onLast += cell.node->x() >= 52 + 3 * 675;
    EXPECT_EQ(onLast, 4);
    // The locked cut wears the rate badge and offers the reward; the others pick.
    const StripCell* lockedCut = nullptr;
    for (auto& cell : dress->cells())
        if (cell.locked) lockedCut = &cell;
    ASSERT_NE(lockedCut, nullptr);
    EXPECT_TRUE(requireChild<DisplayObject>(*lockedCut->node, "mc_rate")->visible());
    // A locked cut shows mc_rate in place of mc_lock, so the two badges must not be visible
    // together.
    EXPECT_FALSE(requireChild<DisplayObject>(*lockedCut->node, "mc_lock")->visible());
    int lockedId = lockedCut->id;
    // The strip still stands on page 8, where a tap on a first-page cut would miss. The reset
    // brings the locked cut into view.
    dress->setPageToFirst();
    shot("dress-grid-first-page");
    tap(*dress->cellById(lockedId)->node);
    EXPECT_EQ(offers, std::vector<int>{lockedId});
    // Works on the cells that are already built: the badge goes and the next tap on the cut is
    // reported as a pick instead of an offer.
    dress->unlockAll();
    EXPECT_FALSE(requireChild<DisplayObject>(*dress->cellById(lockedId)->node, "mc_rate")->visible());
    tap(*dress->cellById(lockedId)->node);
    EXPECT_EQ(picks, std::vector<int>{lockedId}) << "one pick, no second offer";
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(ThumbnailStripTest, RemoveAssetsTakesTheStripOffAndDropsItsListeners) {
    auto strip = ThumbnailStrip::create(gridStrip(sql.get()), parts());
    strip->showMultiLineThumbnails();
    // Holding the window keeps it alive after removeAssets, so that its missing parent can be
    // checked.
    auto window = strip->window();
    EXPECT_EQ(window->parent(), panel.get());
    strip->removeAssets();
    EXPECT_EQ(window->parent(), nullptr);
    // The arrows and the toggle outlive the strip, so a listener left on them would act for a
    // strip that is gone.
    EXPECT_FALSE(rightArrow->hasEventListener(MouseEvent::CLICK));
    EXPECT_FALSE(toggle->hasEventListener(MouseEvent::CLICK));
    tap(*rightArrow);
    EXPECT_TRUE(strip->isEnabled());
    // Dropping a built strip without removeAssets still leaves nothing behind.
    {
        auto other = ThumbnailStrip::create(printStrip(sql.get()), parts());
        other->showSingleLineThumbnails();
        EXPECT_TRUE(rightArrow->hasEventListener(MouseEvent::CLICK));
    }
    // The strip went out of scope at the end of the block, and its destruction alone must have
    // taken the listener off the shared arrow.
    EXPECT_FALSE(rightArrow->hasEventListener(MouseEvent::CLICK));
    // The one child left is the toggle; the windows of both strips are off the panel.
    EXPECT_EQ(panel->numChildren(), 1);
}
