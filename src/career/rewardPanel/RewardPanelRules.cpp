/*
 * Looks up the panel's fixed measurements by row count.
 */
#include "career/rewardPanel/RewardPanelRules.h"

namespace rewardpanel {

Layout layoutFor(int rows) {
    if (rows <= 1) return {429, 472.75, 583, false};
    if (rows == 2) return {549, 537.6, 703.3, false};
    if (rows == 3) return {659, 597.05, 817.3, false};
    // Three rows of 130 exactly fill the 390-unit window, so scrolling starts at the fourth.
    return {689.05, 613.25, 845.3, true};
}

}  // namespace rewardpanel
