/*
 * Reads and changes the contest records kept in GameObj::runningContest, looking them up by
 * contest id. entryKinds settles which garments count; the progress counts and the cancelling of
 * notifications both walk that list, so outfits outside it affect neither. The fee charge is the
 * one place here that writes to a record and the wallet.
 */
#include "contests/rules/ContestEntry.h"

#include <algorithm>
#include <cstdio>

#include "career/rules/CareerServices.h"
#include "career/rules/ProductionClock.h"
#include "state/GameObj.h"

namespace contests {

std::vector<std::string> entryKinds(const ContestRecord& record) {
    // A negative orderLength is raised to 0 before the cast; cast directly, -1 would become a huge
    // size_t and std::min would then pick the whole list.
    const size_t n = std::min(record.allItem.size(), size_t(std::max<int32_t>(0, record.orderLength)));
    return {record.allItem.begin(), record.allItem.begin() + std::ptrdiff_t(n)};
}

std::string statusOf(const ContestRecord& record, const std::string& kind) {
    auto it = record.outfits.find(kind);
    return it == record.outfits.end() ? "start" : it->second.status;
}

EntryProgress entryProgress(const ContestRecord& record) {
    EntryProgress p;
    const std::vector<std::string> kinds = entryKinds(record);
    p.garments = int(kinds.size());
    for (const std::string& kind : kinds) {
        const std::string status = statusOf(record, kind);
        if (status == "start")
            ++p.start;
        else if (status == "production")
            ++p.production;
        else if (status == "ready")
            ++p.ready;
    }
    // A ready dress with two more garments at "start" gets bonus 1, and completeForDrawing holds:
    // 2 - 0 + 1 * 1 = 3 >= 3.
    if (!kinds.empty()) {
        const std::string& main = kinds[0];
        const bool mainReady = statusOf(record, main) == "ready";
        if ((main == "dress" || main == "beachwear") && mainReady)
            p.bonus = 1;
        else if (main == "top" && mainReady && kinds.size() > 1 && statusOf(record, kinds[1]) == "ready")
            p.bonus = 2;
    }
    return p;
}

ContestRecord* recordOf(const std::string& contestId) {
    auto it = GameObj::runningContest.find(contestId);
    return it == GameObj::runningContest.end() ? nullptr : &it->second;
}

FeeCharge chargeFee(const std::string& contestId) {
    ContestRecord* record = recordOf(contestId);
    if (!record) return FeeCharge::noContest;
    if (record->challengeStarted) return FeeCharge::alreadyStarted;
    const int32_t gems = record->cost.G;
    const int32_t coins = record->cost.C;
    // Both balances are tested before either changes, so a refused charge leaves the wallet and
    // the record as they were.
    if (GameObj::totalGems >= gems && GameObj::totalCoins >= coins) {
        GameObj::resubmitClick = false;
        record->challengeStarted = true;
        GameObj::totalCoins -= coins;
        GameObj::totalGems -= gems;
        return FeeCharge::charged;
    }
    return GameObj::totalGems < gems ? FeeCharge::tooFewGems : FeeCharge::tooFewCoins;
}

std::string timeText(int64_t t) {
    if (t < 0) t = 0;
    const int64_t h = t / 3600;
    const int64_t m = (t / 60) % 60;
    const int64_t s = t % 60;
    const int64_t d = h / 24;
    // 172800 s gives h = 48 and d = 2, so "2 Days"; 172799 s still reads "47:59:59". Days are cut,
    // not rounded: 71 hours also read "2 Days".
    if (d > 1) return std::to_string(d) + " Days";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
    return buf;
}

void cancelNotification(const ContestOutfit& outfit) {
    career::CareerServices& services = career::CareerServices::current();
    if (services.notificationsSupported())
        services.cancelLocalNotification(career::notificationId(outfit.timeStamp));
}

void cancelNotifications(const ContestRecord& record) {
    for (const std::string& kind : entryKinds(record))
        if (auto it = record.outfits.find(kind); it != record.outfits.end()) cancelNotification(it->second);
}

}  // namespace contests
