#include "shell/home/HomeRules.h"

#include <algorithm>

#include "platform/net/Query.h"
#include "state/GameObj.h"

namespace home {

std::string continueTarget(bool isGamePlayIntroShown) {
    return isGamePlayIntroShown ? "challengeScreen" : "gamePlayIntroScreen";
}

std::string badgeLabel(const std::optional<std::string>& storedCount) {
    return storedCount && !storedCount->empty() ? "show" : "hide";
}

namespace {

std::string contestUrl(const ContestRequest& r, const char* path, const char* mode) {
    platform::QueryBuilder q(r.base + path);
    q.param("game_id", r.gameId).param("user_id", r.userId);
    if (!r.lang.empty()) q.param("lang", r.lang);
    q.param("mode", mode);
    return q.str();
}

}  // namespace

std::string contestListUrl(const ContestRequest& r) {
    return contestUrl(r, "/contest_schedules", "create");
}

std::string voteListUrl(const ContestRequest& r) {
    return contestUrl(r, "/contest_schedules/", "vote");
}

bool recordContestUnlock() {
    if (GameObj::storedHeart.value() < GameObj::challengeHeartNeed.value()) return false;
    GameObj::isChallengeUnlocked = true;
    GameObj::isChallengeUnlockedPopShown = true;
    return true;
}

double moreGamesY(double topY) {
    return topY + kTopMargin;
}

std::optional<double> soundButtonY(bool isPhone) {
    if (isPhone) return -50.0;
    return std::nullopt;
}

}  // namespace home
