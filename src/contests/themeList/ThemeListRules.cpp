/*
 * Works out what the contest lists show and what one second changes, without touching the view.
 * The display functions answer from their arguments alone, while tickContests and
 * markEndedContests write to the shared records found by id. endEntry is the common step of both,
 * so a contest is marked over once, whichever reaches it first.
 */
#include "contests/themeList/ThemeListRules.h"

#include "career/rules/ProductionClock.h"
#include "contests/rules/ContestEntry.h"
#include "state/ContestGarments.h"

namespace contests {

int enterFrame(const GemCoinAmount& fee) {
    if (hasGems(fee) && hasCoins(fee)) return 3;
    if (hasGems(fee)) return 2;
    if (!hasCoins(fee)) return 4;
    return 1;
}

PrizeDisplay prizeDisplay(const GemCoinAmount& prize, const GemCoinAmount& fee, bool expanded) {
    PrizeDisplay d;
    d.coins = std::to_string(int32_t(prize.C));
    d.gems = std::to_string(int32_t(prize.G));
    if (hasGems(prize) && hasCoins(prize)) {
        d.mode = PrizeDisplay::Mode::both;
    } else if (expanded || hasGems(fee) || hasCoins(fee)) {
        d.mode = PrizeDisplay::Mode::oneAmount;
        // A prize of 0 coins and 0 gems on an expanded tab fails C > 0, so it takes frame 2 with
        // the gems text "0".
        d.coinFrame = prize.C > 0 ? 1 : 2;
    }
    return d;
}

TabButtons tabButtons(const ContestRecord& record, bool expanded) {
    TabButtons b;
    const EntryProgress p = entryProgress(record);
    const bool started = record.challengeStarted;
    b.complete = p.completeForDrawing();
    b.submit = b.complete;
    b.view = !b.complete && started;
    // A collapsed tab that is complete but not started shows Enter and Submit together.
    b.enter = !started && !(expanded && b.complete);
    return b;
}

std::vector<std::optional<double>> orderTabs(const std::vector<TabPlace>& tabs) {
    std::vector<std::optional<double>> y(tabs.size());
    double next = 0;
    auto pass = [&](auto fits) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            // y[i] tests whether a place was given, so a tab at y = 0 counts as placed. With
            // heights of 100, a tab not started, a submitted one and one offering View get 200, 0
            // and 100.
            if (!tabs[i].exists || y[i] || !fits(tabs[i])) continue;
            y[i] = next;
            next += tabs[i].height;
        }
    };
    pass([](const TabPlace& t) { return t.frame == 2 || t.frame == 3; });
    pass([](const TabPlace& t) { return t.frame == 1 && t.submitShown; });
    pass([](const TabPlace& t) { return t.frame == 1 && t.viewShown; });
    pass([](const TabPlace& t) { return t.frame == 1 && !t.started; });
    return y;
}

namespace {

// A contest counted past the end of its entry time is marked over, once.
bool endEntry(ContestRecord& record) {
    // contestEnd goes on falling below 0; without the challengeOver test each later tick would
    // report an end and reopen the list.
    if (record.contestEnd > 0 || record.challengeOver) return false;
    record.challengeOver = true;
    return true;
}

}  // namespace

bool markEndedContests(const std::vector<std::string>& ids) {
    bool ended = false;
    // endEntry is called before the || so that an earlier hit does not keep later contests from
    // being marked.
    for (const std::string& id : ids)
        if (ContestRecord* r = recordOf(id)) ended = endEntry(*r) || ended;
    return ended;
}

ListTick tickContests(const std::vector<std::string>& ids, int64_t nowMs) {
    ListTick t;
    for (const std::string& id : ids) {
        ContestRecord* r = recordOf(id);
        if (!r) continue;
        r->contestEnd -= 1;
        if (endEntry(*r)) t.entryEnded = true;
        r->votingEnd -= 1;
        bool madeReady = false;
        for (const std::string& kind : entryKinds(*r)) {
            const auto it = r->outfits.find(kind);
            if (it == r->outfits.end() || it->second.status != "production") continue;
            const int64_t left = career::secondsLeft(career::stampMs(it->second.timeStamp), nowMs);
            if (!career::isDue(left)) continue;
            ContestGarments::applyState(kind, "ready", id);
            madeReady = true;
        }
        // Without madeReady, an entry complete since an earlier tick would be reported again each
        // second. A ready top beside one garment at "start" passes here: 1 - 0 + (1 + 0) * 1 = 2
        // >= 2.
        if (madeReady && entryProgress(*r).completeAfterReady()) t.completed.push_back(id);
    }
    t.reopen = t.entryEnded || !t.completed.empty();
    return t;
}

}  // namespace contests
