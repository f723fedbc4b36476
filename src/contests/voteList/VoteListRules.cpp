/*
 * Decides rows, promo bands and countdown results from a contest vector alone. A positive
 * votingEnd gives a contest its row, and voteOver makes its end count once.
 */
#include "contests/voteList/VoteListRules.h"

namespace votelist {

namespace {

bool isFashionWeek(const VotingContest& c) {
    return c.specialEvent == "yes";
}

}  // namespace

// Position follows the rows already placed, while the name follows the contest's index. For
// ordinary A, ended B and fashion-week C, C comes first as voteTheme_3 at y 0, then A as
// voteTheme_1 at y 170.
std::vector<RowPlace> placeRows(const std::vector<VotingContest>& contests) {
    std::vector<RowPlace> rows;
    for (bool fashion : {true, false})
        for (std::size_t i = 0; i < contests.size(); ++i) {
            const VotingContest& c = contests[i];
            if (c.votingEnd <= 0 || isFashionWeek(c) != fashion) continue;
            rows.push_back(
                {i, "voteTheme_" + std::to_string(i + 1), fashion, double(rows.size()) * kRowPitch});
        }
    return rows;
}

std::vector<std::size_t> bandedRows(const std::vector<VotingContest>& contests) {
    std::vector<std::size_t> banded;
    for (std::size_t i = 0; i < contests.size(); ++i) {
        const VotingContest& c = contests[i];
        if (c.votingEnd > 0 && isFashionWeek(c) && !c.eventPromo.empty()) banded.push_back(i);
    }
    return banded;
}

bool markVotingOver(std::vector<VotingContest>& contests) {
    bool marked = false;
    for (VotingContest& c : contests) {
        if (c.votingEnd > 0 || c.voteOver) continue;
        c.voteOver = true;
        marked = true;
    }
    return marked;
}

// A contest going from 1 to 0 answers true; at -1 its voteOver mark keeps it quiet.
bool tickVoting(std::vector<VotingContest>& contests) {
    for (VotingContest& c : contests) c.votingEnd -= 1;
    return markVotingOver(contests);
}

}  // namespace votelist
