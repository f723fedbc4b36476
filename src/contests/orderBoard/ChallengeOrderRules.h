#pragma once
// ChallengeOrderRules: the contest order board's rules that are not view code: how a garment row
// looks by its status, what one second of the countdown shows for a garment in production, where
// Submit leads (the final screen, or the contest dialog at the reminder that fits), and the
// confirmations of an instant finish and a removal, which are checked again when they are answered.
// ChallengeOrderScreen applies them; the garment states are written through ContestGarments.
#include <cstdint>
#include <optional>
#include <string>

#include "career/rules/OrderBoardRules.h"
#include "state/GameRecords.h"

namespace contests {

// A row by its garment's status: "start" (Start), "production" (countdown, Finish, Remove), and any
// other status as "ready" (Ready, Remove).
career::BoardRow boardRowOf(const std::string& status);

// One second of a garment in production.
struct GarmentTick {
    int64_t secondsLeft = 0;  // R, whole seconds to the ready time, 0 once it has passed
    std::string text;         // "HH:MM:SS", the hours taken modulo 24
    std::optional<int> bar;   // the bar's frame, the remaining percentage; none when orderTime is 0
    int64_t price = 0;        // gems: every started minute of R costs instantFinish_Gems
    bool due = false;         // R is at most 1: the garment turns ready
};
GarmentTick tickOf(const ContestOutfit& outfit, int64_t nowMs, int64_t gemsPerMinute);

// What the board's Submit does with the entry as it stands (evaluated after every build and change).
struct SubmitCheck {
    bool submitShown = false;
    double previewX = 230;  // Preview alone in the middle, or at 48 beside Submit
    // The contest dialog's reminder when the entry is not complete; none: Submit opens the final screen.
    std::optional<std::string> reminder;
    bool complete() const { return submitShown && !reminder; }
};
// Every garment at "start": no Submit. A garment in production: "submitAlert". A main garment dress,
// beachwear or top still at "start": "submitDress", "submitBeachwear", "submitTop". A ready top with
// the second garment at "start": "submitAlert2". Otherwise the entry is complete (a top without a
// second garment is complete once it is ready).
SubmitCheck submitCheck(const ContestRecord& record);

// A Finish or Remove tap waiting for the message popup's answer. It outlives the board that asked
// (a garment falling due rebuilds the board beneath the popup), so the answer is checked again.
struct PendingGarment {
    std::string contestId;
    std::string kind;
    int64_t price = 0;  // the price shown when Finish was tapped
};
// The instant finish may go ahead: the garment is still in production in the contest in hand and the
// wallet still holds the price.
bool finishStillApplies(const PendingGarment& pending, const std::string& contestId, int64_t gems);
// The removal may go ahead: the garment is still in production or ready in the contest in hand.
bool removeStillApplies(const PendingGarment& pending, const std::string& contestId);

}  // namespace contests
