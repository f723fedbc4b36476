/*
 * Places a column of rows under a parent and builds the ScrollList that shows it through a window.
 */
#include "contests/RowColumn.h"

#include <algorithm>

#include "shell/DocumentClass.h"

using namespace platform;

namespace contests {

namespace {

constexpr double kRowsX = 24;
constexpr double kMinWidth = 700;
constexpr double kTrackGap = 20;

}  // namespace

std::unique_ptr<ScrollList> rowColumn(DisplayObjectContainer& parent, const DisplayObjectPtr& rows,
                                      double top, const SymbolLibrary& symbols, std::optional<bool> bar) {
    if (rows->parent() != &parent) parent.addChild(rows);
    rows->setPosition(kRowsX, top);
    // Narrower rows still get a 700 window, which puts the bar at x 24 + 700 + 20 = 744.
    const double width = std::max(rows->width(), kMinWidth);
    // A top below the shown bottom gives height 0, not a negative one.
    const Rect window{kRowsX, top, width, std::max(0.0, DocumentClass::shownBottomY() - top)};
    return std::make_unique<ScrollList>(parent, rows, window, kRowsX + width + kTrackGap, symbols, bar);
}

}  // namespace contests
