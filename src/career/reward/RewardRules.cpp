/*
 * Decides the reward screen's texts, timing and tap results from plain values, so the view only
 * acts on the answers. Apart from resetLevelBar, which writes shared progress state, and the
 * countdown's own members, nothing here changes state.
 */
#include "career/reward/RewardRules.h"

#include "career/rules/DeliveryPayout.h"
#include "shell/texts/TextTable.h"
#include "state/GameObj.h"

namespace reward {

HeartTexts heartTexts(const TextTable& table, int hearts) {
    // Hearts are clamped to 0 to 5 before the offset: 3 gives record 27, 7 gives 29 and -1 gives
    // 24.
    const int record = 24 + (hearts < 0 ? 0 : hearts > 5 ? 5 : hearts);
    return {table.other(record, "B"), table.other(record, "C")};
}

bool FinalCountdown::frame(int animFrame) {
    if (done_) return false;
    if (payout_ <= 0) {
        done_ = ++count_ >= kStillFrames;
        return done_;
    }
    // Reaching the frame is latched, so the animation may stop or move on afterwards. The call
    // that reaches it falls through and counts as the first of the 60.
    if (!animReached_) {
        animReached_ = animFrame >= kAnimFrame;
        if (!animReached_) return false;
    }
    done_ = ++count_ >= kAfterAnimFrames;
    return done_;
}

bool homeShown(bool challengeUnlocked, bool challengeUnlockedPopShown) {
    return challengeUnlocked && challengeUnlockedPopShown;
}

Tap homeTap(bool online, int32_t totalNoTheme) {
    // Being offline is tested first, so it wins even when there is no contest either.
    if (!online) return Tap::noInternet;
    return totalNoTheme == 0 ? Tap::noContest : Tap::open;
}

Tap fashionTap(bool online, bool anyFashionContest) {
    if (!online) return Tap::noInternet;
    return anyFashionContest ? Tap::open : Tap::noContest;
}

Tap feedbackTap(bool online) {
    return online ? Tap::open : Tap::noInternet;
}

void resetLevelBar() {
    if (career::RewardProgress::levelCountIncreased) {
        career::RewardProgress::levelCountIncreased = false;
        GameObj::progressBarFrameNum = 1;
    }
}

}  // namespace reward
