/*
 * Computes what a page of votes pays and the key that identifies the page, from the arguments
 * alone.
 */
#include "contests/votePopup/VoteRewardRules.h"

#include <limits>

#include "contests/rules/ContestEntry.h"

namespace votepopup {

namespace {

int32_t times(int32_t part, std::size_t n) {
    if (part <= 0) return 0;
    const int64_t most = std::numeric_limits<int32_t>::max();
    // With both factors at most 2147483647, the 64-bit product below cannot overflow.
    if (n > std::size_t(most)) return int32_t(most);
    const int64_t product = int64_t(part) * int64_t(n);
    return product > most ? int32_t(most) : int32_t(product);
}

}  // namespace

VoteReward voteReward(const GemCoinAmount& prize, std::size_t entries) {
    // Negative parts become 0 before the frame is chosen, so frame and amounts agree.
    const GemCoinAmount whole{prize.G < 0 ? 0 : int32_t(prize.G), prize.C < 0 ? 0 : int32_t(prize.C)};
    return {contests::priceFrame(whole), times(whole.C, entries), times(whole.G, entries)};
}

std::string batchKey(const std::string& contestId, const std::vector<VoteImageEntry>& entries) {
    if (entries.empty()) return {};
    // The lengths keep ids that hold the separator from running into each other.
    std::string key;
    // Contest "7" with entries "12" and "3" gives "1:7|2:12|1:3|".
    auto part = [&key](const std::string& value) {
        key.append(std::to_string(value.size())).append(":").append(value).append("|");
    };
    part(contestId);
    for (const VoteImageEntry& e : entries) part(e.id);
    return key;
}

}  // namespace votepopup
