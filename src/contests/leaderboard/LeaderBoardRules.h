#pragma once
// LeaderBoardRules: the page logic of the leaderboard (LeaderBoardScreen) that is not view code: which
// turn a swipe or an arrow asks for, the arrows and the dots of a page, the rank clip's frame, the
// count of completed turns that offers an interstitial, and which player icons may be loaded. Plain
// functions; the screen applies them.
#include <string>

namespace leaderboard {

// Width of one page in the strip.
inline constexpr double kPageWidth = 800;
// The strip's left edge sits this far left of the stage so that an 800-wide page is centred.
inline constexpr double kStripInset = 16;
// Dots the bar can show at once.
inline constexpr int kMaxDots = 10;
// Completed turns between two interstitial offers.
inline constexpr int kTurnsPerAdvert = 10;

// The strip's x for a page (from 1).
double stripX(int page);

// The page a turn asks for: direction +1 goes back one page (a swipe to the right, the left arrow),
// -1 forward; 0 when the turn does nothing (first or last page, a turn under way, any other
// direction).
int turnTarget(int page, int pages, int direction, bool turning);

struct Arrows {
    bool left = false;
    bool right = false;
};
Arrows arrows(int page, int pages);

// The dots bar: more pages than kMaxDots are shown in groups of kMaxDots, so pages 11 to 20 show
// the dots of their own group (as many as that group has pages) with the page's dot marked.
struct Dots {
    int frame = 1;   // the bar's frame: the number of dots shown
    int marked = 1;  // the dot at frame 2
};
Dots dots(int page, int pages);

// The rank clip: frames 1, 2, 3 for those ranks, 4 for any other.
int rankFrame(int rank);

// Counts one completed turn; true when it is the one that offers the interstitial (the count then
// starts again from 0).
bool countTurn(int& completedTurns);

// A player icon is loaded only from an http or https address containing "google"; anything else
// shows the stand-by picture.
bool loadsIcon(const std::string& address);

}  // namespace leaderboard
