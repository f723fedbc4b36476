/*
 * Works out paging, arrow looks, cell places and lock texts for the thumbnail strips. The
 * functions keep no state: the caller holds the current page and form, and applies the PageMove it
 * gets back. Both forms count in single-line pages, of which the grid shows two at a time. Page
 * counts may be fractional, so each function rounds as its form needs.
 */
#include "studio/strip/StripRules.h"

#include <algorithm>
#include <cmath>

namespace strip {

// A started page counts as a whole one, so 6.8 gives 7, and an empty strip still has page 1.
int lastSinglePage(double noofPages) {
    return std::max(1, int(std::ceil(noofPages)));
}

int visiblePages(Form form, double noofPages) {
    if (form == Form::SingleLine) return lastSinglePage(noofPages);
    // Two single-line pages fill one grid page: 7 / 2 = 3.5 gives 4.
    return std::max(1, int(std::ceil(noofPages / 2)));
}

Direction arrowDirection(std::string_view arrowName, ArrowPair pair, bool acceptBothPairs) {
    bool main = pair == ArrowPair::Main || acceptBothPairs;
    bool second = pair == ArrowPair::Second || acceptBothPairs;
    if ((main && arrowName == "rightArrow") || (second && arrowName == "rightArrow1")) return Direction::Next;
    if ((main && arrowName == "leftArrow") || (second && arrowName == "leftArrow1"))
        return Direction::Previous;
    return Direction::None;
}

// Only -1 and 1 count as a swipe; any other offset gives None, which pageMove answers with no
// move.
Direction swipeDirection(int offsetX) {
    if (offsetX == -1) return Direction::Next;
    if (offsetX == 1) return Direction::Previous;
    return Direction::None;
}

// Gives the new page together with the shift of the holder, negative for Next and positive for
// Previous. A refused move returns the page unchanged and a shift of 0.
PageMove pageMove(Form form, Direction direction, int currentPage, double noofPages, bool isEnabled) {
    if (!isEnabled || direction == Direction::None) return {false, currentPage, 0};
    // The single line moves on while the page is below the real page count (16.6 reaches 17);
    // the grid, which steps two single-line pages at a time, while it is below its whole part.
    int step = form == Form::Grid ? 2 : 1;
    if (direction == Direction::Next) {
        // In the grid with 7 pages, page 6 still moves on, to 8, and page 8 does not.
        bool more = form == Form::Grid ? currentPage < int(std::floor(noofPages)) : currentPage < noofPages;
        if (!more) return {false, currentPage, 0};
        return {true, currentPage + step, -double(kPageWidth)};
    }
    // An equality test, so currentPage must lie a whole number of steps from the first page, or
    // stepping back would run past it.
    if (currentPage == firstPage(form)) return {false, currentPage, 0};
    return {true, currentPage - step, double(kPageWidth)};
}

ArrowLooks openingLooks(Form form, double noofPages, bool inactiveRightWhenOnePage) {
    ArrowLooks looks{kArrowInactive, kArrowActive};
    // One grid page already covers two single-line pages, so a count of 2 leaves nothing to the
    // right there, while the single line needs a count of 1 or less.
    if (inactiveRightWhenOnePage && noofPages <= (form == Form::Grid ? 2 : 1)) looks.right = kArrowInactive;
    return looks;
}

ArrowLooks looksAfterSlide(Form form, int currentPage, double noofPages, double holderX) {
    if (form == Form::Grid) {
        ArrowLooks looks{kArrowActive, kArrowActive};
        // The grid knows its first page by the holder's position, not by the page number. The
        // comparison is exact, so holderX must be the resting value after the slide.
        if (holderX == kHolderX)
            looks.left = kArrowInactive;
        else if (currentPage >= int(std::floor(noofPages)))
            looks.right = kArrowInactive;
        return looks;
    }
    if (currentPage == 1) return {kArrowInactive, kArrowActive};
    if (currentPage == lastSinglePage(noofPages)) return {kArrowActive, kArrowInactive};
    return {kArrowActive, kArrowActive};
}

CellPos cellPosition(Form form, int c, double firstX, double firstY) {
    if (form == Form::SingleLine) return {firstX + double(kPitch) * c, firstY};
    int perPage = kNoOfCol * 2;
    // The grid fills a page row by row. Cell kNoOfCol starts the second row, and cell 2 * kNoOfCol
    // starts the next page, one kPageWidth to the right. The integer divisions drop the remainder
    // on purpose.
    return {firstX + double(kPageWidth) * (c / perPage) + double(kPitch) * (c % kNoOfCol),
            firstY + double(kPitch) * ((c % perPage) / kNoOfCol)};
}

namespace {

struct CityLock {
    std::string_view city, label, message;
};
// The labels are fixed texts, not the levels at which the cities open (TOKYO shows "lvl 37").
constexpr CityLock kCityLocks[] = {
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
constexpr std::string_view kFashionShowLabel = "fashionShow";
constexpr std::string_view kFashionShowMessage = "This will unlock after participating FashionShow.";

}  // namespace

// Cities match only in the table's spelling, such as "NEWYORK". With the fashion show table, any
// text that is no listed city, even an empty one, gets the fashion show text.
LockText lockText(std::string_view unlockCity, LockTable table) {
    for (const auto& row : kCityLocks)
        if (row.city == unlockCity) return {std::string(row.label), std::string(row.message)};
    if (table == LockTable::CitiesAndFashionShow)
        return {std::string(kFashionShowLabel), std::string(kFashionShowMessage)};
    return {"", kLockedItemMessage};
}

// Works back from a label to its message, so the labels in kCityLocks must stay distinct: the
// first match wins. Unlike lockText, an unknown label gets the general message with either table.
std::string lockMessageForLabel(std::string_view label, LockTable table) {
    for (const auto& row : kCityLocks)
        if (row.label == label) return std::string(row.message);
    if (table == LockTable::CitiesAndFashionShow && label == kFashionShowLabel)
        return std::string(kFashionShowMessage);
    return kLockedItemMessage;
}

}  // namespace strip
