/*
 * Records the hearts in hand when Next is pressed, and closes the batch once voteCounter reaches
 * the entries at hand.
 */
#include "contests/voteScreen/VoteScreenRules.h"

namespace votescreen {

Next pressNext(Ballot& ballot, const std::string& entryId, std::size_t arrived, int32_t& voteCounter) {
    if (ballot.sending || ballot.answered) return Next::ignored;
    // Checked before the rating, which stays set after the last entry, so a repost cannot record
    // that entry twice.
    if (ballot.decided) return Next::post;
    if (ballot.rating <= 0) return Next::needHeart;
    ballot.ratings.push_back({entryId, ballot.rating});
    ++voteCounter;
    // With 3 arrived, the rating that lifts voteCounter from 2 to 3 closes the batch.
    if (std::size_t(voteCounter) >= arrived) {
        ballot.decided = true;
        return Next::post;
    }
    ballot.rating = 0;
    return Next::showNext;
}

std::string votesText(const Ballot& ballot) {
    return contestwire::votesText(ballot.ratings);
}

std::string positionText(int32_t voteCounter, std::size_t pageSize) {
    return std::to_string(voteCounter + 1) + "/" + std::to_string(pageSize);
}

}  // namespace votescreen
