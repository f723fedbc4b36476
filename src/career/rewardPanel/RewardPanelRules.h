#pragma once
// The layout rules of the collect-rewards panel (RewardPopUp) beside its view: the box, the collect-all
// button and the scroll bar by the number of listed orders, and the rows' place. The scan, the collect
// and the list are career::RewardCollector's (src/career/rules/).
#include <string>

namespace rewardpanel {

// Rows stack from the top of a holder at (100, 425), each directly below the one before, seen through
// a window as wide as the rows and 390 units tall.
inline constexpr double kHolderX = 100;
inline constexpr double kHolderY = 425;
inline constexpr double kWindowHeight = 390;
inline constexpr double kRowWidth = 568;
inline constexpr double kRowHeight = 130;

struct Layout {
    double boxHeight;
    double boxY;
    double collectAllY;
    bool scrollBar;
};
// By the number of rows (1, 2, 3, 4 or more; 0 is laid out as 1).
Layout layoutFor(int rows);

// The scroll bar's track stands 10 units right of the rows and is as tall as the window (its thumb 1
// unit left of the track, as every list's).
inline constexpr double kTrackX = kHolderX + kRowWidth + 10;

// The heart bar's frame for the order's highest hearts: the frame numbered by the hearts, the first for 0.
constexpr int heartFrame(int hearts) {
    return hearts < 1 ? 1 : hearts > 5 ? 5 : hearts;
}

}  // namespace rewardpanel
