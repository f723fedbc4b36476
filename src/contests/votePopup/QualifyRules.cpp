/*
 * Works out the countdown step, the time text and the price frame for the after-upload dialog.
 * countDown changes the record it is given; the other two only compute.
 */
#include "contests/votePopup/QualifyRules.h"

namespace votepopup {

namespace {

std::string twoDigits(int64_t v) {
    if (v < 0) v = 0;
    std::string text = std::to_string(v);
    if (v < 10) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

// 172800 seconds give "2 Days", while 172799 is one whole day and gives "47:59:59". At -1 every
// part becomes -1, which twoDigits writes as 00.
std::string votingTimeText(int32_t seconds) {
    const int64_t t = seconds;
    const int64_t h = t >= 0 ? t / 3600 : -((-t + 3599) / 3600);
    const int64_t d = h >= 0 ? h / 24 : -1;
    if (d > 1) return std::to_string(d) + " Days";
    const int64_t m = t >= 0 ? (t / 60) % 60 : -1;
    const int64_t s = t >= 0 ? t % 60 : -1;
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

Tick countDown(ContestRecord& record) {
    Tick tick;
    record.votingEnd -= 1;
    record.contestEnd -= 1;
    if (record.contestEnd <= 0 && !record.challengeOver) {
        record.challengeOver = true;
        tick.entryEnded = true;
    }
    // Tested after the entry mark, so when both countdowns end on one tick only entryEnded is
    // reported.
    tick.votingEnded = record.votingEnd <= 0 && !record.challengeOver;
    return tick;
}

int reSubmitFrame(const GemCoinAmount& fee) {
    const bool gems = fee.G > 0, coins = fee.C > 0;
    if (gems && coins) return 3;
    if (gems) return 2;
    return coins ? 1 : 4;
}

}  // namespace votepopup
