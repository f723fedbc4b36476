#pragma once
// The mode hub's rules over the game state (no display): the contest-server addresses it asks,
// the count badges, the contest lock and the placement of its bar and tiles. ChallengeScreen
// applies them.
#include <string>

namespace hub {

// Running contests (mode "create"), winnings, past contests; each value percent-encoded.
std::string runningContestsUrl();
std::string winsUrl();
std::string pastContestsUrl();

// Ordinary running contests: totalNoTheme less the special ids.
int ordinaryContests();

// A count badge: shown with its text, or hidden.
struct Badge {
    bool shown = false;
    std::string text;
};
Badge contestBadge();  // the ordinary contests, when not 0
Badge fashionBadge();  // the special contests, when not 0
Badge voteBadge();     // "!" while contests are open for voting
Badge pastBadge();     // "!" until the past-winners tile was tapped in this run

// The lock plate of the contest tile shows while the contests are locked and need hearts.
bool lockShown();
// A contest tap goes in only with both unlock flags.
bool contestsOpen();

// The title at topY + 110, the settings and achievements buttons at topY + 140 (phone) or
// topY + 130 (tablet); topY is the top of the shown stage.
double titleY(double topY);
double buttonsY(bool isPhone, double topY);
// Gap to the previous tile in the column: 10, 5 between the fashion-week and contest tiles.
double tileOverlap(int index);

}  // namespace hub
