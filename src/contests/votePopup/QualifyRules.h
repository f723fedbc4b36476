#pragma once
// The rules of the contest dialog's after-upload states "qualify" and "qualify1" beside the dialog:
// the one-second countdown on the contest's record, the voting time as the dialog writes it and the
// frame of the price of another entry. Plain functions; nothing here draws.
#include <cstdint>
#include <string>

#include "state/GameRecords.h"

namespace votepopup {

// The voting countdown: "<d> Days" for more than one whole day, else hours:minutes:seconds with two
// digits at least, hours not wrapped at 24, a negative part written 00.
std::string votingTimeText(int32_t seconds);

struct Tick {
    bool entryEnded = false;   // the entry countdown ran out on this tick (challengeOver set)
    bool votingEnded = false;  // the voting countdown is out while entries are still taken
};
// One second off both countdowns of the record.
Tick countDown(ContestRecord& record);

// The frame of reSubmit for the fee: 3 both parts, 2 gems only, 1 coins only, 4 a free entry.
int reSubmitFrame(const GemCoinAmount& fee);

}  // namespace votepopup
