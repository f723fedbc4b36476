/*
 * Finds a garment's outfit through the contest id and then the kind, and rewrites its fields in
 * place inside GameObj::runningContest. The writers differ in who saves: setState and recordDesign
 * flush the shared object data themselves, while applyState and resetEntry leave that to the
 * caller. A missing contest ends each lookup with null or false before anything is written or
 * flushed.
 */
#include "state/ContestGarments.h"

#include "state/GameObj.h"
#include "state/SavedGame.h"

ContestOutfit* ContestGarments::find(const std::string& contestId, const std::string& kind) {
    auto contest = GameObj::runningContest.find(contestId);
    if (contest == GameObj::runningContest.end()) return nullptr;
    // A search with find, not operator[], so asking for an unknown kind does not add an empty
    // outfit to the record.
    auto outfit = contest->second.outfits.find(kind);
    return outfit == contest->second.outfits.end() ? nullptr : &outfit->second;
}

bool ContestGarments::applyState(const std::string& kind, const std::string& state,
                                 const std::string& contestId) {
    ContestOutfit* outfit = find(contestId, kind);
    if (!outfit) return false;
    // The status text is stored as given, without a check against a list of states; "start" is the
    // one value that triggers further changes.
    outfit->status = state;
    if (state == "start") {
        outfit->output.clear();
        outfit->timeStamp.clear();
        outfit->itemLabel.clear();
    }
    return true;
}

void ContestGarments::setState(const std::string& kind, const std::string& state,
                               const std::string& contestId) {
    // The flush depends on the result, so a late timer for a contest that is gone causes no write.
    if (applyState(kind, state, contestId)) SavedGame::flushSharedObjectData();
}

ContestOutfit* ContestGarments::recordDesign(const std::string& contestId, const std::string& kind,
                                             const std::string& status, int64_t orderTimeSeconds,
                                             int64_t readyMs, const std::string& itemLabel) {
    auto contest = GameObj::runningContest.find(contestId);
    if (contest == GameObj::runningContest.end()) return nullptr;
    // A record saved by an older version may lack the kind's outfit; the design makes it.
    ContestOutfit* outfit = &contest->second.outfits[kind];
    outfit->status = status;
    outfit->output = kind + ".png";
    // The two times differ in unit and type: orderTime is a number of seconds such as 12, while
    // timeStamp is milliseconds as text, such as "90000" for readyMs 90000.
    outfit->orderTime = orderTimeSeconds;
    outfit->timeStamp = std::to_string(readyMs);
    outfit->itemLabel = itemLabel;
    SavedGame::flushSharedObjectData();
    // The pointer leads into the live record, so it must not be used after that contest is erased
    // from runningContest.
    return outfit;
}

void ContestGarments::resetEntry(ContestRecord& record) {
    // The outfits are taken by reference, so the writes reach the record itself; the kinds stay in
    // the map and an empty record passes through unchanged.
    for (auto& [kind, outfit] : record.outfits) {
        outfit.status = "start";
        outfit.output.clear();
        outfit.timeStamp.clear();
        outfit.orderTime = 0;
    }
}
