#pragma once
// ContestEntry: the rules of a contest entry that the contest lists, the contest order board and the
// contest dialog share, so that each exists once: the garments of an entry and how far it has come,
// the fee and prize amounts with the charge of a fee, the lists' and the dialog's time text, and the
// ready notifications of an entry's garments. Plain functions over the contest records and the
// wallet of GameObj; nothing here draws.
#include <cstdint>
#include <string>
#include <vector>

#include "state/GameRecords.h"

namespace contests {

// ---- The entry
// The garments of an entry: the first orderLength kinds of the record's allItem (fewer when the list
// is shorter). The first is the main garment, the second the second garment.
std::vector<std::string> entryKinds(const ContestRecord& record);
// The status of a kind of the record ("start", "production" or "ready"); "start" for a kind the
// record has no outfit for.
std::string statusOf(const ContestRecord& record, const std::string& kind);

// How far an entry has come, counted over its garments.
struct EntryProgress {
    int garments = 0;    // N, the entry's length
    int start = 0;       // s
    int production = 0;  // p
    int ready = 0;       // r
    // b: 1 when the main garment is a dress or a beachwear and ready; 2 when it is a top and both it
    // and the second garment are ready; 0 otherwise (also a top without a second garment).
    int bonus = 0;

    bool allStart() const { return start == garments; }
    // The lists draw Submit for an entry complete by s - p + b r >= N (not all garments at "start").
    bool completeForDrawing() const { return !allStart() && start - production + bonus * ready >= garments; }
    // After a garment turned ready the lists re-open for an entry complete by s - p + (1 + b) r >= N.
    bool completeAfterReady() const { return start - production + (1 + bonus) * ready >= garments; }
};
EntryProgress entryProgress(const ContestRecord& record);

// ---- Amounts
// A part of a fee or prize is present when it is not 0 (an empty part arrives as 0).
constexpr bool hasGems(const GemCoinAmount& a) {
    return a.G != 0;
}
constexpr bool hasCoins(const GemCoinAmount& a) {
    return a.C != 0;
}
// A fee with neither part is free: Enter opens the dialog's "deductionFreeAlert", else "deductionAlert".
constexpr bool isFreeFee(const GemCoinAmount& fee) {
    return !hasGems(fee) && !hasCoins(fee);
}
inline std::string feeStateLabel(const GemCoinAmount& fee) {
    return isFreeFee(fee) ? "deductionFreeAlert" : "deductionAlert";
}
// The frame of a price clip of coins (1), gems (2) or both (3): both parts, frame 3; only gems, 2;
// otherwise 1 (the coins, 0 included).
constexpr int priceFrame(const GemCoinAmount& a) {
    return hasGems(a) && hasCoins(a) ? 3 : hasGems(a) ? 2 : 1;
}
// A wallet or count plus an amount that the server sent, stopping at the largest number instead of
// wrapping round.
constexpr int32_t addCapped(int32_t a, int32_t b) {
    const int64_t s = int64_t(a) + int64_t(b);
    return s > INT32_MAX ? INT32_MAX : int32_t(s);
}

// The answer to a fee's Yes (or the free state at once), over the record of contestId and the wallet.
enum class FeeCharge {
    noContest,       // the record is gone (a list reply removed it): nothing happens
    alreadyStarted,  // the entry is under way: nothing is charged, the board opens
    charged,         // the fee was taken, the entry started: the board opens
    tooFewGems,      // the message popup at "gems" (also when the coins are short too)
    tooFewCoins,     // the message popup at "coins"
};
// Charges the fee of the contest once per entry: a started entry is never charged again. On a charge
// clears resubmitClick, starts the entry and takes the coins and gems from the wallet; the caller saves.
FeeCharge chargeFee(const std::string& contestId);

// ---- Time
// The time text of t seconds on the contest lists and the dialog's voting countdown: "d Days" from 48
// hours up, else hours, minutes and seconds of two digits each joined by ":" with the hours not wrapped
// at 24 ("47:59:59"); a time below 0 reads "00:00:00".
std::string timeText(int64_t seconds);

// ---- Notifications
// Cancels the ready notification of one garment (its id from the ready time), where the platform
// supports local notifications.
void cancelNotification(const ContestOutfit& outfit);
// The same for every garment of the entry.
void cancelNotifications(const ContestRecord& record);

// The record of a contest id in GameObj::runningContest, or null.
ContestRecord* recordOf(const std::string& contestId);

}  // namespace contests
