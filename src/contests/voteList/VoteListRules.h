#pragma once
// VoteListRules: the rules of the voting list (VoteThemeScreen) that are not view code: which
// contests get a row and where it stands, which rows take a promo band, and the one-second step of
// the voting countdown with its end test. Plain functions over GameObj::ContestArray (or a copy);
// the list draws what they answer. The time text is ContestEntry's (contests::timeText).
#include <cstddef>
#include <string>
#include <vector>

#include "state/GameRecords.h"

namespace votelist {

// Rows stand this far apart, one under the other.
constexpr double kRowPitch = 170;

// A contest's row: its place in the contest list, its name and where it stands in the container.
struct RowPlace {
    std::size_t index = 0;  // in ContestArray
    std::string name;       // "voteTheme_" + (index + 1): names skip the contests without a row
    bool fashionWeek = false;
    double y = 0;
};
// One row for every contest with voting time left, fashion-week rows first, each group in list
// order, kRowPitch apart from y = 0.
std::vector<RowPlace> placeRows(const std::vector<VotingContest>& contests);

// The contests whose promo band is laid into their row, in list order: a row, fashion week and a
// promo address.
std::vector<std::size_t> bandedRows(const std::vector<VotingContest>& contests);

// The end test: every contest whose time is up (0 or less) and not yet marked over is marked over.
// True when one was marked: the list opens anew, where that contest has no row.
bool markVotingOver(std::vector<VotingContest>& contests);

// One second of the countdown: every contest one second less, with a row or not, then the end test.
// True when the list opens anew.
bool tickVoting(std::vector<VotingContest>& contests);

}  // namespace votelist
