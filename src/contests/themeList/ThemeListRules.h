#pragma once
// ThemeListRules: the rules of the two contest lists (ThemeScreen, FashionThemeScreen) that are not
// view code: the fee on the Enter button, the first prize on a tab, which of Enter, View and Submit a
// tab offers, the order of the tabs, and the one-second step over the contest records (the two
// countdowns, the end of entries, the garments whose production time is up and the entries that
// became complete with them). Plain functions over the records of GameObj; the lists draw what they
// answer. How far an entry has come and the time text are ContestEntry's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/GameRecords.h"

namespace contests {

// The frame of the Enter button by the fee: 3 coins and gems, 2 gems, 4 free, 1 coins.
int enterFrame(const GemCoinAmount& fee);

// The first prize on a tab.
struct PrizeDisplay {
    enum class Mode {
        asPlaced,   // the prize clips stay as the tab's art places them
        oneAmount,  // coinMc alone: frame 1 with the coins, or frame 2 with the gems; gemMc hidden
        both,       // coinMc frame 1 with the coins (its prizePatch at 2), gemMc frame 2 with the gems
                    // (its prizePatch at 3)
    };
    Mode mode = Mode::asPlaced;
    int coinFrame = 1;  // oneAmount: 1 shows coins, 2 gems
    std::string coins, gems;
};
// On a collapsed tab the one-amount form needs a fee with gems or coins; on an expanded tab it is used
// whenever the prize lacks gems or coins.
PrizeDisplay prizeDisplay(const GemCoinAmount& prize, const GemCoinAmount& fee, bool expanded);

// The buttons of a tab by the entry: Submit for an entry complete for the drawing, View for one under
// way, Enter (with the fee) for a contest not started. An expanded submitted tab hides Enter beside
// Submit; a collapsed one leaves Enter as the start state sets it.
struct TabButtons {
    bool enter = false;
    bool view = false;
    bool submit = false;
    bool complete = false;  // complete for the drawing: the entry's notifications are cancelled
};
TabButtons tabButtons(const ContestRecord& record, bool expanded);

// A tab as the ordering sees it.
struct TabPlace {
    bool exists = false;  // drawn in the container
    int frame = 1;        // 1 ordinary, 2 submitted, 3 submitted and expanded
    bool submitShown = false;
    bool viewShown = false;
    bool started = false;
    double height = 0;
};
// The tabs stacked from y = 0, each under the one before by its height, in four passes over the list:
// submitted tabs, then frame-1 tabs offering Submit, then those offering View, then those of contests
// not started. Each tab is placed once; none for a tab that is not drawn.
std::vector<std::optional<double>> orderTabs(const std::vector<TabPlace>& tabs);

// The one-second step of a list over the contests it walks.
struct ListTick {
    bool entryEnded = false;             // a contest's entry time ended: the list request goes out again
    bool reopen = false;                 // the list opens anew (an entry ended, or an entry became complete)
    std::vector<std::string> completed;  // contests whose entry became complete (notifications cancelled)
};
// For every walked contest with a record, in order: contestEnd and votingEnd one second less; a
// contest whose contestEnd came to 0 or below while challengeOver is false is marked over; every
// garment of its entry in production whose ready time is at most a second away turns "ready"; an entry
// complete after that (completeAfterReady) is reported. The records change in memory; the caller saves
// once for the step.
ListTick tickContests(const std::vector<std::string>& ids, int64_t nowMs);
// The end handling alone, as the opening's first pass runs it (no second taken off).
bool markEndedContests(const std::vector<std::string>& ids);

}  // namespace contests
