/*
 * Turns a contest's rank, list position and event fields into drawing answers, keeping no state of
 * its own.
 */
#include "contests/pastList/PastListRules.h"

#include <string>

namespace pastlist {

RankLook rankLook(int32_t rank) {
    if (rank == 0) return {std::string(1, '-'), 4, false, std::nullopt};
    if (rank >= 1 && rank <= 3) return {std::string(), int(rank), true, rank == 2 ? kPink : kWhite};
    // A negative rank ends here too and shows with its sign on the plain band.
    return {std::to_string(rank), 4, false, std::nullopt};
}

bool bandVisible(size_t index, const RankLook& look, bool promoBand) {
    return index % 2 == 0 || look.bandShown || promoBand;
}

bool hasPromoBand(const PastContestEntry& entry) {
    return entry.specialEvent == "yes" && !entry.eventPromo.empty();
}

}  // namespace pastlist
