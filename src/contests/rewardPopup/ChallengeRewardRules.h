#pragma once
// The rules of the contest winnings popup (ChallengeRewardPopUp) beside its view: how a win's amounts
// show on its bar, the panel's layout by the number of wins, and the credit. The credit pays every
// listed win not yet paid, records the paid wins with the wallet (GameObj::creditedWins, coin store)
// and saves, as one game action kept whole or not at all, so a win that comes back because its claim
// was lost is never paid twice and a credit that cannot be saved pays nothing. The wins reply
// (ChallengeHelper::getPrizes) drops the wins already paid before the popup opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/GameRecords.h"

namespace challengereward {

// What a ChallengeRewardBar shows of a win: coinMc at coinFrame (1 the coin amount, 2 the gem
// amount) with coinText in that frame's text, txtPlus showing "+" when plus, and gemMc at frame 2
// with gemText when gemShown (hidden otherwise).
struct BarLook {
    int coinFrame = 1;
    std::string coinText;
    bool plus = false;
    bool gemShown = false;
    std::string gemText;
};
BarLook barLook(const ContestWin& win);

// Bars stack from the top of a holder at (kHolderX, kHolderY), seen through a window as wide as the
// bars and 370 units tall; the scroll bar's track stands 10 units to the right of the bars.
inline constexpr double kHolderX = 84;
inline constexpr double kHolderY = 380;
inline constexpr double kBarWidth = 568;
inline constexpr double kBarHeight = 110;
inline constexpr double kWindowHeight = 370;
inline constexpr double kTrackX = kHolderX + kBarWidth + 10;

struct Layout {
    double boxHeight;
    double boxY;
    double collectAllY;
    bool scrollBar;
};
// One win: the one-line panel; two: the larger one; more: the larger one with a scroll bar.
Layout layoutFor(std::size_t wins);

// A whole amount, never negative.
struct Amounts {
    int32_t coins = 0;
    int32_t gems = 0;
};
// The wins of list that are not in credited (by contest id), in list order.
std::vector<ContestWin> uncredited(const std::vector<ContestWin>& list,
                                   const std::vector<std::string>& credited);
// The sums of the wins' coins and gems (negative amounts count as 0; a sum stops at the largest
// whole number rather than wrapping).
Amounts sum(const std::vector<ContestWin>& wins);

// Collect all: the wins of GameObj::prizeArray not yet credited are added to totalCoins and
// totalGems and their contest ids to creditedWins; both stores are saved, in one game action.
// Returns what was added, or nothing when the action was refused (the wallet and creditedWins are
// as they were, and the player has been told).
std::optional<Amounts> creditWins();

// The most wins creditedWins remembers; the oldest go first (a contest's win comes back only until
// its claim reaches the server).
inline constexpr std::size_t kCreditedKept = 200;

}  // namespace challengereward
