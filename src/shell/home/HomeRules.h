#pragma once
// The rules of the home screen ("introScreen") as plain functions over the game state, so they
// are tested as tables without a display. IntroScreen (the view beside this file) applies them.
#include <optional>
#include <string>

namespace home {

// The screen Continue opens: the game intro until it has been shown once, then the mode hub.
std::string continueTarget(bool isGamePlayIntroShown);

// The state of the more-games badge for the stored badge count: "show" for a text of one or
// more characters, else "hide" (also when nothing is stored).
std::string badgeLabel(const std::optional<std::string>& storedCount);

// The contest server's running-contest and vote-list requests: base, path, then the query keys
// game_id, user_id, [lang,] mode in that order, every value percent-encoded. The arrival
// requests carry lang, the Continue requests do not (lang empty = left out).
struct ContestRequest {
    std::string base;    // GameObj::BASE_URL
    std::string gameId;  // GameObj::_gameId
    std::string userId;  // DocumentClass::googlePlayerId; empty before a sign-in in this run
    std::string lang;    // DocumentClass::lang, or empty for the Continue requests
};
std::string contestListUrl(const ContestRequest& r);
std::string voteListUrl(const ContestRequest& r);

// Records the unlocking of the contest mode once the stored hearts reach the hearts it needs:
// both GameObj::isChallengeUnlocked and isChallengeUnlockedPopShown become true. Runs at every
// arrival while the condition holds. True when it set them (the caller saves the game then).
bool recordContestUnlock();

// Placement against the visible top edge: the more-games button 20 units below it; the sound
// toggle moves up to y = -50 on a phone and keeps its place in the art on a tablet.
//
// A phone is taller than the stage, so its topY is negative (about -171 for 1080 x 1920): the
// device shows art above the stage's top, and both buttons sit in that band.
inline constexpr double kTopMargin = 20;
double moreGamesY(double topY);
std::optional<double> soundButtonY(bool isPhone);

}  // namespace home
