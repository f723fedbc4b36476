#include "contests/pastList/PastListRules.h"

#include <string>

namespace pastlist {

RankLook rankLook(int32_t rank) {
    RankLook look;
    if (rank == 0) {
        look.rankText = "-";
        return look;
    }
    if (rank >= 1 && rank <= 3) {
        look.bandFrame = rank;
        look.bandShown = true;
        look.themeColour = rank == 2 ? kPink : kWhite;
        return look;
    }
    look.rankText = std::to_string(rank);
    return look;
}

bool bandVisible(size_t index, const RankLook& look, bool promoBand) {
    return index % 2 == 0 || look.bandShown || promoBand;
}

bool hasPromoBand(const PastContestEntry& entry) {
    return entry.specialEvent == "yes" && !entry.eventPromo.empty();
}

}  // namespace pastlist
