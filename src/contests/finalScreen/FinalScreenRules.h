#pragma once
// The rules of the contest entry screen (FinalScreen) beside its view: the entry's composition from
// the garments actually worn, the reading of the upload's reply, the accepted entry's bookkeeping
// and the dialog state each answer opens. Plain functions over the game state; nothing here draws.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Http.h"
#include "state/GameRecords.h"

namespace finalscreen {

// The cut labels (itemLabel) of the worn kinds, in the server's fixed order (contestwire::composition).
// A kind not worn has no label, whatever its outfit holds.
std::string entryComposition(const ContestRecord& contest, const std::vector<std::string>& wornKinds);

enum class Outcome {
    accepted,    // "ok"
    expired,     // "error:expired": the contest takes no more entries
    refused,     // "error": the picture was refused
    unreadable,  // not JSON, or a result word not listed
    failed,      // no reply (transport, time-out) or an error status
};
struct Answer {
    Outcome outcome = Outcome::failed;
    int32_t gems = 0;  // the participation prize of an accepted entry; whole, never negative
    int32_t coins = 0;
};
// The result word is compared without regard to case.
Answer readUploadReply(const platform::HttpReply& reply);

// The contest dialog's state for an answer; "" for none.
std::string dialogFor(Outcome outcome);

// An accepted entry: the participation prize into participationGems/-Coins and the wallet, one more
// submission, the entry reset (GameObj::modifyOrderList), votePopupLabel emptied, both stores saved.
void acceptEntry(const Answer& answer);

// The analytics category of Submit.
inline const char* submitCategory(bool fashionWeek) {
    return fashionWeek ? "FW - Submit Entry" : "MP - Submit Entry";
}

}  // namespace finalscreen
