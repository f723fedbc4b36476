/*
 * Works out page positions, turn targets, dots, rank frames and icon addresses from plain values,
 * keeping no state but the caller's turn counter.
 */
#include "contests/leaderboard/LeaderBoardRules.h"

#include <algorithm>
#include <cctype>

namespace leaderboard {

// Page 1 lies at -16 and page 3 at -(800 * 2 + 16) = -1616.
double stripX(int page) {
    return -(kPageWidth * (page - 1) + kStripInset);
}

int turnTarget(int page, int pages, int direction, bool turning) {
    if (turning) return 0;
    if (direction == 1 && page > 1) return page - 1;
    if (direction == -1 && page < pages) return page + 1;
    return 0;
}

Arrows arrows(int page, int pages) {
    return {page > 1, page < pages};
}

Dots dots(int page, int pages) {
    if (pages < 1) return {1, 1};
    page = std::clamp(page, 1, pages);
    // Integer division finds the group: page 23 of 23 gives first = 20, so 3 dots show and the
    // third is marked.
    const int first = (page - 1) / kMaxDots * kMaxDots;
    return {std::min(kMaxDots, pages - first), page - first};
}

int rankFrame(int rank) {
    return rank >= 1 && rank <= 3 ? rank : 4;
}

bool countTurn(int& completedTurns) {
    if (++completedTurns < kTurnsPerAdvert) return false;
    completedTurns = 0;
    return true;
}

bool loadsIcon(const std::string& address) {
    std::string scheme = address.substr(0, std::min<size_t>(address.size(), 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool web = scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
    return web && address.find("google") != std::string::npos;
}

}  // namespace leaderboard
