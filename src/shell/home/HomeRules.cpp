/*
 * Answers the home screen's questions about targets, labels, addresses and positions from its
 * arguments; only recordContestUnlock reads and changes the game state.
 */
#include "shell/home/HomeRules.h"

#include <algorithm>

#include "shell/contestWire/ContestWire.h"
#include "state/GameObj.h"

namespace home {

std::string continueTarget(bool isGamePlayIntroShown) {
    return isGamePlayIntroShown ? "challengeScreen" : "gamePlayIntroScreen";
}

std::string badgeLabel(const std::optional<std::string>& storedCount) {
    return storedCount && !storedCount->empty() ? "show" : "hide";
}

namespace {

// version and platform stay empty, because neither list request uses them.
contestwire::Keys keysOf(const ContestRequest& r) {
    contestwire::Keys k;
    k.base = r.base;
    k.gameId = r.gameId;
    k.userId = r.userId;
    k.lang = r.lang;
    return k;
}

}  // namespace

std::string contestListUrl(const ContestRequest& r) {
    return contestwire::runningContests(keysOf(r), !r.lang.empty());
}

std::string voteListUrl(const ContestRequest& r) {
    return contestwire::votingContests(keysOf(r), !r.lang.empty());
}

bool recordContestUnlock() {
    // Reaching the need exactly is enough: 10 hearts of 10 unlock the mode.
    if (GameObj::storedHeart.value() < GameObj::challengeHeartNeed.value()) return false;
    GameObj::isChallengeUnlocked = true;
    GameObj::isChallengeUnlockedPopShown = true;
    return true;
}

double moreGamesY(double topY) {
    // A topY of -171 gives -151.
    return topY + kTopMargin;
}

std::optional<double> soundButtonY(bool isPhone) {
    // An empty result tells the caller to leave the button where it is.
    if (isPhone) return -50.0;
    return std::nullopt;
}

}  // namespace home
