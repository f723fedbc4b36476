/*
 * Derives what the contest order board shows and permits from a contest record, the clock and the
 * wallet. tickOf() turns a ready time into countdown values, submitCheck() weighs the entry's
 * garments together, and the two confirmation checks look the record up again by id, so they judge
 * the state at the moment of the answer. Nothing here changes a record.
 */
#include "contests/orderBoard/ChallengeOrderRules.h"

#include "career/rules/ProductionClock.h"
#include "contests/rules/ContestEntry.h"

namespace contests {

career::BoardRow boardRowOf(const std::string& status) {
    return career::boardRow(status == "start" || status == "production" ? status : "ready");
}

GarmentTick tickOf(const ContestOutfit& outfit, int64_t nowMs, int64_t gemsPerMinute) {
    GarmentTick t;
    const int64_t left = career::secondsLeft(career::stampMs(outfit.timeStamp), nowMs);
    // Clamped before the other values are derived, so a ready time long past gives a countdown of
    // 0.
    t.secondsLeft = left < 0 ? 0 : left;
    t.text = career::countdownText(t.secondsLeft);
    if (outfit.orderTime != 0) t.bar = career::barFrame(t.secondsLeft, outfit.orderTime);
    t.price = career::instantFinishPrice(t.secondsLeft, gemsPerMinute);
    t.due = career::isDue(t.secondsLeft);
    return t;
}

SubmitCheck submitCheck(const ContestRecord& record) {
    SubmitCheck c;
    const std::vector<std::string> kinds = entryKinds(record);
    // allStart also stays true for an empty kind list, so the early return below covers it and
    // kinds.front() is valid afterwards.
    bool allStart = true, anyProduction = false;
    for (const std::string& kind : kinds) {
        const std::string status = statusOf(record, kind);
        allStart = allStart && status == "start";
        anyProduction = anyProduction || status == "production";
    }
    if (allStart) return c;
    c.submitShown = true;
    c.previewX = 48;
    const std::string first = kinds.front();
    const std::string firstStatus = statusOf(record, first);
    // Production outranks the other reminders, whichever garment it is.
    if (anyProduction) {
        c.reminder = "submitAlert";
    } else if (firstStatus == "start" && (first == "dress" || first == "beachwear" || first == "top")) {
        c.reminder = first == "dress"       ? "submitDress"
                     : first == "beachwear" ? "submitBeachwear"
                                            : "submitTop";
    } else if (first == "top" && firstStatus == "ready" && kinds.size() > 1 &&
               statusOf(record, kinds[1]) != "ready") {
        c.reminder = "submitAlert2";
    }
    return c;
}

// The positive price also rejects a pending removal, which is stored with price 0.
bool finishStillApplies(const PendingGarment& pending, const std::string& contestId, int64_t gems) {
    const ContestRecord* record = recordOf(contestId);
    return record && pending.contestId == contestId && statusOf(*record, pending.kind) == "production" &&
           record->outfits.count(pending.kind) && pending.price > 0 && gems >= pending.price;
}

bool removeStillApplies(const PendingGarment& pending, const std::string& contestId) {
    const ContestRecord* record = recordOf(contestId);
    if (!record || pending.contestId != contestId || !record->outfits.count(pending.kind)) return false;
    const std::string status = statusOf(*record, pending.kind);
    return status == "production" || status == "ready";
}

}  // namespace contests
