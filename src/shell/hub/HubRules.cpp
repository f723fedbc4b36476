/*
 * Answers the hub's questions from the GameObj and DocumentClass statics at the moment of the
 * call. Nothing is cached, so a caller sees a later change only by asking again.
 */
#include "shell/hub/HubRules.h"

#include "shell/DocumentClass.h"
#include "shell/contestWire/ContestWire.h"
#include "shell/home/HomeRules.h"
#include "state/GameObj.h"

namespace hub {

std::string runningContestsUrl() {
    return home::contestListUrl(
        {GameObj::BASE_URL, GameObj::_gameId, DocumentClass::googlePlayerId, DocumentClass::lang});
}

std::string winsUrl() {
    return contestwire::wins(contestwire::Keys::current());
}

std::string pastContestsUrl() {
    return contestwire::pastContests(contestwire::Keys::current());
}

int ordinaryContests() {
    // Both counts become int before the subtraction, so it is signed: 5 running contests with 2
    // special ids give 3.
    return int(GameObj::totalNoTheme) - int(GameObj::SpclRunningContestIDs.size());
}

Badge contestBadge() {
    const int n = ordinaryContests();
    return n != 0 ? Badge{true, std::to_string(n)} : Badge{};
}

Badge fashionBadge() {
    const size_t n = GameObj::SpclRunningContestIDs.size();
    return n != 0 ? Badge{true, std::to_string(n)} : Badge{};
}

Badge voteBadge() {
    return GameObj::ImagesAvailableForVote != 0 ? Badge{true, "!"} : Badge{};
}

Badge pastBadge() {
    // The flag works in reverse: the badge shows while showBadge is false.
    return !GameObj::showBadge ? Badge{true, "!"} : Badge{};
}

bool lockShown() {
    // Not the opposite of contestsOpen: once unlocked, the plate is gone, but taps are still
    // refused until isChallengeUnlockedPopShown is set.
    return !GameObj::isChallengeUnlocked && GameObj::challengeHeartNeed > 0;
}

bool contestsOpen() {
    return GameObj::isChallengeUnlocked && GameObj::isChallengeUnlockedPopShown;
}

double titleY(double topY) {
    return topY + 110;
}

double buttonsY(bool isPhone, double topY) {
    return topY + (isPhone ? 140 : 130);
}

double tileOverlap(int index) {
    return index == 2 ? 5 : 10;
}

}  // namespace hub
