/*
 * Decides how a win is drawn, how the panel is laid out and what is paid. Only creditWins touches
 * GameObj: it filters the wins, sums them and changes the wallet and the paid list inside one
 * GameAction.
 */
#include "contests/rewardPopup/ChallengeRewardRules.h"

#include <algorithm>

#include "contests/rules/ContestEntry.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"

namespace challengereward {

namespace {

int32_t whole(int32_t v) {
    return v < 0 ? 0 : v;
}

}  // namespace

BarLook barLook(const ContestWin& win) {
    const int32_t coins = whole(win.winsC);
    const int32_t gems = whole(win.winsG);
    BarLook look;
    // 50 coins and 3 gems show "50", a plus and "3"; 3 gems alone show "3" in frame 2; a win of
    // nothing shows "0" as coins.
    if (coins != 0 && gems != 0) {
        look.coinText = std::to_string(coins);
        look.plus = true;
        look.gemShown = true;
        look.gemText = std::to_string(gems);
    } else if (gems != 0) {
        look.coinFrame = 2;
        look.coinText = std::to_string(gems);
    } else {
        look.coinText = std::to_string(coins);
    }
    return look;
}

Layout layoutFor(std::size_t wins) {
    if (wins <= 1) return {390, 405, 510, false};
    return {650, 535, 770, wins > 2};
}

std::vector<ContestWin> uncredited(const std::vector<ContestWin>& list,
                                   const std::vector<std::string>& credited) {
    std::vector<ContestWin> out;
    for (const ContestWin& w : list)
        if (std::find(credited.begin(), credited.end(), w.contest_id) == credited.end()) out.push_back(w);
    return out;
}

Amounts sum(const std::vector<ContestWin>& wins) {
    Amounts a;
    for (const ContestWin& w : wins) {
        a.coins = contests::addCapped(a.coins, whole(w.winsC));
        a.gems = contests::addCapped(a.gems, whole(w.winsG));
    }
    return a;
}

std::optional<Amounts> creditWins() {
    // The same contest listed twice in one reply is paid once.
    std::vector<ContestWin> pay;
    // Starts as a copy of the paid ids and takes new ones at the end, which keeps it oldest first
    // for the trim below.
    std::vector<std::string> seen = GameObj::creditedWins;
    for (const ContestWin& w : uncredited(GameObj::prizeArray, GameObj::creditedWins)) {
        if (std::find(seen.begin(), seen.end(), w.contest_id) != seen.end()) continue;
        seen.push_back(w.contest_id);
        pay.push_back(w);
    }
    const Amounts a = sum(pay);
    // Nothing left to pay counts as success: zeros come back and no action is opened.
    if (pay.empty()) return a;
    // Opened before the first change to GameObj, so a refused commit can put back the wallet and
    // the list together.
    GameAction action("contest winnings");
    GameObj::totalCoins = contests::addCapped(GameObj::totalCoins, a.coins);
    GameObj::totalGems = contests::addCapped(GameObj::totalGems, a.gems);
    // With 198 ids kept and 5 added, the first 3 go.
    if (seen.size() > kCreditedKept) seen.erase(seen.begin(), seen.end() - std::ptrdiff_t(kCreditedKept));
    GameObj::creditedWins = std::move(seen);
    // The wallet and the record of the paid wins are one write of the coin store, kept with the main
    // store in one commit.
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
    if (!action.commit()) return std::nullopt;
    return a;
}

}  // namespace challengereward
