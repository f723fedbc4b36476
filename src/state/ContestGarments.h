#pragma once
// ContestGarments: the one writer of a contest garment's state (the ContestOutfit of a kind in a
// ContestRecord of GameObj::runningContest): its status, picture file name, ready time, production
// time and cut label. Every screen that changes a contest garment goes through it: the output screen
// (a designed garment recorded at "start" or "production", and Edit back to "start"), the production
// screen (ready, instant finish), the contest order board and the contest lists' countdowns (ready,
// remove), and GameObj::modifyOrderList after an accepted entry. Screens read the records directly.
//
// A contest id without a record (a list refresh removed it) or a kind outside the record's outfits
// changes nothing and saves nothing: the callers' timers may still run for a contest that is gone.
#include <cstdint>
#include <string>

#include "state/GameRecords.h"

class ContestGarments {
  public:
    ContestGarments() = delete;

    // The garment's outfit in the record of contestId, or null.
    static ContestOutfit* find(const std::string& contestId, const std::string& kind);

    // setState of the contest order board: status becomes state; "start" also empties output,
    // timeStamp and itemLabel (orderTime stays). Saves when it changed a garment, so callers can
    // rely on the state being saved when the call returns.
    static void setState(const std::string& kind, const std::string& state, const std::string& contestId);
    // The same without the save, for an action that changes more saved state and saves it all at once
    // (an instant finish pays its gems in the same save). True when the garment exists.
    static bool applyState(const std::string& kind, const std::string& state, const std::string& contestId);

    // The output screen's record of a designed garment: status, output = kind + ".png", orderTime =
    // the production time in seconds, timeStamp = readyMs in decimal, itemLabel = the cut's label.
    // Saves. Returns the outfit written, or null when contestId has no record.
    static ContestOutfit* recordDesign(const std::string& contestId, const std::string& kind,
                                       const std::string& status, int64_t orderTimeSeconds, int64_t readyMs,
                                       const std::string& itemLabel);

    // After an accepted entry: every garment of the record back to "start" with no picture, no ready
    // time and orderTime 0 (itemLabel stays). The caller saves with the rest of its reset.
    static void resetEntry(ContestRecord& record);
};
