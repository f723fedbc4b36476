#pragma once
// The rules of the studio's thumbnail strip, as plain functions with no display include: page
// counts, which arrow tap or swipe moves a page, the arrow looks after a slide, where a cell of
// the single line or the two-row grid stands, and the lock label and message of a locked row.
// ThumbnailStrip (the view) applies them; the six catalogue pickers of the studio (the garment
// picker and the five palettes) share them through it.
#include <optional>
#include <string>
#include <string_view>

namespace strip {

// Layout of every strip: a cell is boxWidth wide with widthDiff between cells; a page is
// noOfCol cells, and a slide moves the line holder by one page width.
constexpr int kBoxWidth = 120;
constexpr int kWidthDiff = 15;
constexpr int kNoOfCol = 5;
constexpr int kPitch = kBoxWidth + kWidthDiff;  // 135
constexpr int kPageWidth = kPitch * kNoOfCol;   // 675, screenWidth of the strips
constexpr double kHolderX = 65;                 // x of a line holder on its first page
constexpr double kSlideMs = 300;
constexpr double kCellScale = 0.8;

// States of the parts of a strip's art.
constexpr int kArrowActive = 1, kArrowInactive = 2;
constexpr int kGlowOff = 1, kGlowOn = 3;
constexpr int kLockLabel = 1, kPriceBadge = 2;

enum class Form { SingleLine, Grid };
// The main arrows (leftArrow, rightArrow) or the second pair under them (leftArrow1, rightArrow1).
enum class ArrowPair { Main, Second };
enum class Direction { None, Next, Previous };

// noofPages: the item count over the page width in cells, not made whole (83 prints: 16.6).
inline double pageCount(int itemCount) {
    return double(itemCount) / kNoOfCol;
}
// The page a form opens on: the grid counts single-line pages, so its first page is 2.
inline int firstPage(Form form) {
    return form == Form::Grid ? 2 : 1;
}
// The number of the last page a single line reaches (16.6 pages: page 17).
int lastSinglePage(double noofPages);
// How many pages the player sees in a form (single line: count / 5, grid: count / 10, each taken
// to the next whole number up; never less than 1).
int visiblePages(Form form, double noofPages);

// Which way an arrow moves the strip it belongs to. Either arrow name of the strip's pair counts
// ("rightArrow" / "rightArrow1"); the colour strip accepts both pairs (acceptBothPairs).
Direction arrowDirection(std::string_view arrowName, ArrowPair pair, bool acceptBothPairs = false);
// A leftward swipe (offset -1) shows the next page, a rightward one (+1) the previous.
Direction swipeDirection(int offsetX);

struct PageMove {
    bool moved = false;
    int page = 0;   // currentPage after the move
    double dx = 0;  // how far the line holder slides
};
// A page move asked for by an arrow or a swipe. Refused while a slide runs (isEnabled false), on
// the first page backwards and on the last page forwards; a refused move is dropped.
PageMove pageMove(Form form, Direction direction, int currentPage, double noofPages, bool isEnabled);

struct ArrowLooks {
    int left = kArrowInactive;
    int right = kArrowActive;
    bool operator==(const ArrowLooks&) const = default;
};
// The looks a form opens with. The garment picker shows its right arrow inactive from the start
// when the kind fits one page (at most 5 cuts in the single line, 10 in the grid).
ArrowLooks openingLooks(Form form, double noofPages, bool inactiveRightWhenOnePage);
// The looks at the end of a slide.
ArrowLooks looksAfterSlide(Form form, int currentPage, double noofPages, double holderX);

struct CellPos {
    double x = 0, y = 0;
    bool operator==(const CellPos&) const = default;
};
// Where cell c (from 0) stands in its line holder. Single line: one row, 135 apart. Grid: five
// cells on the first line, the next five 135 below, and the next page 675 to the right.
CellPos cellPosition(Form form, int c, double firstX, double firstY);

// Which lock rows a strip knows: the cities PARIS to NEWYORK, and for prints and textures one
// more for every other value (the FashionShow elements).
enum class LockTable { Cities, CitiesAndFashionShow };

struct LockText {
    std::string label;    // shown on the thumbnail's lock badge
    std::string message;  // shown in the lock popup
};
// The lock label and message of a locked row by its unlockCity. A row that the strip's table
// does not know (an LA row, or FASHIONSHOW on the pattern and accessory strips) shows no label
// and explains itself with the general locked-item message (otherData 9 L).
LockText lockText(std::string_view unlockCity, LockTable table);
// The popup message for the label a tapped thumbnail shows (the popup reads the label back).
std::string lockMessageForLabel(std::string_view label, LockTable table);

// The general locked-item message of the text table, in English (otherData 9 L), used when no
// text table is loaded.
constexpr const char* kLockedItemMessage = "This item is still locked.";

}  // namespace strip
