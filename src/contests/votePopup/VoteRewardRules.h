#pragma once
// The rules of the contest dialog's end-of-vote state "endVote" beside the dialog: the reward of a
// posted page of entries and the batch it pays for. Plain functions; nothing here draws.
//
// A page of entries pays its voting reward once. The batch is known by the contest and the ids of
// the page's entries, in page order: a second "endVote" for the same batch (a duplicated answer of
// the vote post, the same page rated again) finds its key among the batches already paid and
// credits nothing. The keys are kept in memory for the run (VotePopUp::paidVoteBatches); a page
// reply is not saved either, so a later start begins with a fresh page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/GameRecords.h"

namespace votepopup {

// The reward of a page: votemc's frame (1 coins, 2 gems, 3 both, by the parts of the prize) and the
// amounts credited, the prize per entry times the number of entries. A negative part counts as 0 and
// a product stops at the largest whole number rather than wrapping.
struct VoteReward {
    int frame = 1;
    int32_t coins = 0;
    int32_t gems = 0;
};
VoteReward voteReward(const GemCoinAmount& prizePerEntry, std::size_t entries);

// The key of a batch: the contest id and the entry ids. Empty for a page without entries.
std::string batchKey(const std::string& contestId, const std::vector<VoteImageEntry>& entries);

// The most batch keys remembered; the oldest go first.
inline constexpr std::size_t kPaidBatchesKept = 200;

}  // namespace votepopup
