/*
 * Checks the strip rules as plain functions, with no stage, loop or database. The paging tests
 * carry the page number and the holder's x by hand: pageMove gives the next page and the shift,
 * and looksAfterSlide turns the new state into the looks of both arrows. A page number stands for
 * five cells in both forms, so the line counts 1, 2, 3 while the grid, with two rows on view,
 * counts 2, 4, 6. The remaining tests go through tables of cell positions and of lock texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "studio/strip/StripRules.h"

using namespace strip;

namespace {

// Pages from the first to the last by "next", one slide after another; each looks as the arrows
// show it at the end of that slide.
struct Walk {
    // The starting page is included, so this list is one longer than looks: looks[i] belongs to
    // the slide that arrives at pages[i + 1].
    std::vector<int> pages;
    std::vector<ArrowLooks> looks;
};
Walk walkForward(Form form, double noofPages) {
    Walk w;
    int page = firstPage(form);
    double holderX = kHolderX;
    w.pages.push_back(page);
    // Bounds the walk in case pageMove should go on granting moves. The longest strip in the table
    // has 17 pages, so the usual way out is the refused move.
    for (int guard = 0; guard < 100; ++guard) {
        PageMove m = pageMove(form, Direction::Next, page, noofPages, true);
        if (!m.moved) break;
        page = m.page;
        // The shift is added before the looks are asked for, because looksAfterSlide expects the
        // place where the holder stands at the end of the slide.
        holderX += m.dx;
        w.pages.push_back(page);
        w.looks.push_back(looksAfterSlide(form, page, noofPages, holderX));
    }
    return w;
}

// One strip in one form. The page count is a double because the palettes pass it on without
// rounding, and the rules have to cope with a part of a page.
struct PagingCase {
    const char* strip;
    Form form;
    double noofPages;
    std::vector<int> pages;  // pages visited from the first to the last
};

}  // namespace

TEST(StripPaging, EveryStripStopsOnItsLastPageWithTheRightArrowOff) {
    // Both ends are included: range(2, 8, 2) gives 2, 4, 6, 8, the pages of a grid.
    auto range = [](int first, int last, int step) {
        std::vector<int> v;
        for (int p = first; p <= last; p += step) v.push_back(p);
        return v;
    };
    // The last page may be partly filled. 83 prints need 17 line pages, the last with three cells.
    // 34 dresses in the grid need four pages of ten, so the walk ends on page 8 although the
    // rounded count is 7.
    const PagingCase cases[] = {
        {"print (83)", Form::SingleLine, pageCount(83), range(1, 17, 1)},
        {"texture (75)", Form::SingleLine, pageCount(75), range(1, 15, 1)},
        {"pattern (40)", Form::SingleLine, pageCount(40), range(1, 8, 1)},
        {"accessory line (40)", Form::SingleLine, pageCount(40), range(1, 8, 1)},
        {"accessory grid (40)", Form::Grid, pageCount(40), range(2, 8, 2)},
        {"colour line (80)", Form::SingleLine, pageCount(80), range(1, 16, 1)},
        {"colour grid (80)", Form::Grid, pageCount(80), range(2, 16, 2)},
        // The garment picker stores its page count made whole.
        {"sarong line (5)", Form::SingleLine, std::ceil(pageCount(5)), {1}},
        {"sarong grid (5)", Form::Grid, std::ceil(pageCount(5)), {2}},
        {"dress line (34)", Form::SingleLine, std::ceil(pageCount(34)), range(1, 7, 1)},
        {"dress grid (34)", Form::Grid, std::ceil(pageCount(34)), range(2, 8, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strip);
        Walk w = walkForward(c.form, c.noofPages);
        EXPECT_EQ(w.pages, c.pages);
        // visiblePages counts stops, not page numbers: the grid that runs 2, 4, 6, 8 has four.
        EXPECT_EQ(int(w.pages.size()), visiblePages(c.form, c.noofPages));
        // After every slide but the last both arrows look active; after the last the right one
        // is off.
        for (size_t i = 0; i < w.looks.size(); ++i) {
            // A strip of one page makes no slide, so looks is empty and the loop body does not run
            // for it.
            bool last = i + 1 == w.looks.size();
            EXPECT_EQ(w.looks[i], (ArrowLooks{kArrowActive, last ? kArrowInactive : kArrowActive}))
                << "slide " << i;
        }
        // Coming all the way back turns the left arrow off on the first page.
        int page = w.pages.back();
        // Puts the holder where the forward walk left it, one page width to the left for each
        // slide. With 17 pages that is 16 widths.
        double holderX = kHolderX - kPageWidth * double(w.pages.size() - 1);
        ArrowLooks back{};
        while (true) {
            PageMove m = pageMove(c.form, Direction::Previous, page, c.noofPages, true);
            if (!m.moved) break;
            page = m.page;
            holderX += m.dx;
            back = looksAfterSlide(c.form, page, c.noofPages, holderX);
        }
        EXPECT_EQ(page, firstPage(c.form));
        // Compared exactly: the shifts back must cancel the shifts forward, or the strip would
        // drift a little with every round trip.
        EXPECT_EQ(holderX, kHolderX);
        // With a single page no slide back took place and back still holds its initial value, so
        // there is nothing to compare.
        if (w.pages.size() > 1) {
            EXPECT_EQ(back, (ArrowLooks{kArrowInactive, kArrowActive}));
        }
    }
}

TEST(StripPaging, RefusedMovesChangeNothing) {
    struct Case {
        const char* what;
        Form form;
        Direction dir;
        int page;
        bool enabled;
    } cases[] = {
        {"previous on the first line page", Form::SingleLine, Direction::Previous, 1, true},
        {"previous on the first grid page", Form::Grid, Direction::Previous, 2, true},
        {"next on the last print page", Form::SingleLine, Direction::Next, 17, true},
        {"next on the last colour grid page", Form::Grid, Direction::Next, 16, true},
        {"next during a slide (line)", Form::SingleLine, Direction::Next, 3, false},
        {"next during a slide (grid)", Form::Grid, Direction::Next, 4, false},
        {"previous during a slide (grid)", Form::Grid, Direction::Previous, 4, false},
        {"a swipe without horizontal offset", Form::SingleLine, Direction::None, 3, true},
    };
    for (const auto& c : cases) {
        // Line cases use 83 cells and grid cases 80, which makes 17 and 16 the last pages named in
        // the table.
        double pages = c.form == Form::Grid ? pageCount(80) : pageCount(83);
        PageMove m = pageMove(c.form, c.dir, c.page, pages, c.enabled);
        EXPECT_FALSE(m.moved) << c.what;
        // A refused move hands back the page it was given and a shift of 0, so applying the result
        // leaves the strip where it was.
        EXPECT_EQ(m.page, c.page) << c.what;
        EXPECT_EQ(m.dx, 0) << c.what;
    }
}

TEST(StripPaging, ArrowsAndSwipesPickTheirDirection) {
    EXPECT_EQ(arrowDirection("rightArrow", ArrowPair::Main), Direction::Next);
    EXPECT_EQ(arrowDirection("leftArrow", ArrowPair::Main), Direction::Previous);
    EXPECT_EQ(arrowDirection("rightArrow1", ArrowPair::Main), Direction::None)
        << "the other pair pages the other row";
    EXPECT_EQ(arrowDirection("rightArrow1", ArrowPair::Second), Direction::Next);
    EXPECT_EQ(arrowDirection("leftArrow", ArrowPair::Second), Direction::None);
    // The last argument lets a strip listen to both arrow pairs. Without it a name from the other
    // pair gives None, as the checks above show.
    EXPECT_EQ(arrowDirection("leftArrow1", ArrowPair::Main, true), Direction::Previous) << "the colour strip";
    EXPECT_EQ(arrowDirection("btn_downArrow", ArrowPair::Main, true), Direction::None);
    // The sign is that of the finger's horizontal offset: a swipe to the left brings the next page
    // in from the right.
    EXPECT_EQ(swipeDirection(-1), Direction::Next);
    EXPECT_EQ(swipeDirection(1), Direction::Previous);
    EXPECT_EQ(swipeDirection(0), Direction::None);
}

TEST(StripPaging, OpeningLooksOfThePicker) {
    // Sarong fits one page in both forms; dress does not.
    double sarong = std::ceil(pageCount(5)), dress = std::ceil(pageCount(34)), ten = std::ceil(pageCount(10));
    EXPECT_EQ(openingLooks(Form::SingleLine, sarong, true), (ArrowLooks{kArrowInactive, kArrowInactive}));
    EXPECT_EQ(openingLooks(Form::Grid, sarong, true), (ArrowLooks{kArrowInactive, kArrowInactive}));
    // Ten cells show the difference between the forms. They fill one grid page of two rows, so the
    // right arrow is off, but they need two line pages, where it is on.
    EXPECT_EQ(openingLooks(Form::Grid, ten, true), (ArrowLooks{kArrowInactive, kArrowInactive}));
    EXPECT_EQ(openingLooks(Form::SingleLine, ten, true), (ArrowLooks{kArrowInactive, kArrowActive}));
    EXPECT_EQ(openingLooks(Form::Grid, dress, true), (ArrowLooks{kArrowInactive, kArrowActive}));
    // The palettes always open with the right arrow active.
    EXPECT_EQ(openingLooks(Form::SingleLine, pageCount(5), false),
              (ArrowLooks{kArrowInactive, kArrowActive}));
}

TEST(StripLayout, CellPositionsOfLineAndGrid) {
    // Cells stand 135 apart and a page is 675 wide. In the line, cell 82 is at 52 + 82 * 135 =
    // 11122. In the grid, cell 33 is on the fourth page, first row, fourth column: 52 + 3 * 675 +
    // 3 * 135 = 2482. Each grid page fills its upper row before the lower one.
    struct Case {
        Form form;
        int cell;
        CellPos pos;
    } cases[] = {
        {Form::SingleLine, 0, {52, 70}},  {Form::SingleLine, 4, {592, 70}},
        {Form::SingleLine, 5, {727, 70}}, {Form::SingleLine, 82, {11122, 70}},
        {Form::Grid, 0, {52, 70}},        {Form::Grid, 4, {592, 70}},
        {Form::Grid, 5, {52, 205}},       {Form::Grid, 9, {592, 205}},
        {Form::Grid, 10, {727, 70}},      {Form::Grid, 15, {727, 205}},
        {Form::Grid, 23, {1807, 70}},     {Form::Grid, 33, {2482, 70}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellPosition(c.form, c.cell, 52, 70), c.pos)
            << (c.form == Form::Grid ? "grid" : "line") << " cell " << c.cell;
    // The picker's cells start 2 lower.
    EXPECT_EQ(cellPosition(Form::Grid, 7, 52, 72), (CellPos{322, 207}));
}

TEST(StripLocks, LabelsAndMessagesByCity) {
    struct Case {
        const char* city;
        const char* label;
        const char* message;
    } cities[] = {
        {"PARIS", "lvl 5", "This will unlock in Paris."},
        {"MILAN", "lvl 10", "This will unlock in Milan."},
        {"LONDON", "lvl 15", "This will unlock in London."},
        {"BERLIN", "lvl 20", "This will unlock in Berlin."},
        {"BARCELONA", "lvl 26", "This will unlock in Barcelona."},
        {"SYDNEY", "lvl 32", "This will unlock in Sydney."},
        {"TOKYO", "lvl 37", "This will unlock in Tokyo."},
        {"SHANGHAI", "lvl 42", "This will unlock in Shanghai."},
        {"CAPETOWN", "lvl 47", "This will unlock in Cape Town."},
        {"SAUPAULO", "lvl 52", "This will unlock in Sau Paulo."},
        {"NEWYORK", "lvl 57", "This will unlock in New York."},
    };
    // The two tables agree on every city listed above and differ in what they do with any other
    // value.
    for (LockTable table : {LockTable::Cities, LockTable::CitiesAndFashionShow}) {
        for (const auto& c : cities) {
            LockText t = lockText(c.city, table);
            EXPECT_EQ(t.label, c.label) << c.city;
            EXPECT_EQ(t.message, c.message) << c.city;
            // The popup reads the label back from the badge.
            EXPECT_EQ(lockMessageForLabel(t.label, table), c.message) << c.city;
        }
    }
    // Prints and textures: every other value is a FashionShow element.
    for (const char* other : {"FASHIONSHOW", "LA", ""}) {
        // In this table the FashionShow text is the fallback, so a city without an entry of its
        // own, such as LA, gets it as well.
        LockText t = lockText(other, LockTable::CitiesAndFashionShow);
        EXPECT_EQ(t.label, "fashionShow") << other;
        EXPECT_EQ(t.message, "This will unlock after participating FashionShow.") << other;
        EXPECT_EQ(lockMessageForLabel(t.label, LockTable::CitiesAndFashionShow), t.message);
    }
    // Patterns and accessories know only the cities: no label, the general locked-item message.
    for (const char* other : {"FASHIONSHOW", "LA"}) {
        LockText t = lockText(other, LockTable::Cities);
        EXPECT_EQ(t.label, "") << other;
        EXPECT_EQ(t.message, kLockedItemMessage) << other;
        EXPECT_EQ(lockMessageForLabel(t.label, LockTable::Cities), kLockedItemMessage);
    }
    // A label has a meaning only within its table. Looking up "fashionShow" among the cities gives
    // the general message, so the strip has to pass the table it was built with.
    EXPECT_EQ(lockMessageForLabel("fashionShow", LockTable::Cities), kLockedItemMessage);
}
