/*
 * Finds the orders that can be paid and settles them. scan builds its entries from the stored rows
 * and leaves a count and the reward-button flag in shared statics. collect takes such an entry but
 * reads the rows again and goes by their present status, so an entry from an old list whose order
 * is already settled yields no result. collectAll runs collect over a list, with a fresh scan
 * after each entry.
 */
#include "career/rules/RewardCollector.h"

#include "career/rules/OrderItems.h"
#include "state/DocumentGlobals.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"
#include "state/sqlconnect.h"

namespace career {

namespace {
using G = GameObj;
using D = DocumentGlobals;
}  // namespace

int RewardCollector::NoOfCust = 0;

// Slots run city by city, 14 to a city: the seven customers with ord1, then the same seven with
// ord2. Slot 21 is city 2, customer 7, table entry 6, ord1; slot 22 is city 2, customer 1, table
// entry 7, ord2.
OrderSlot OrderSlot::of(int s) {
    OrderSlot o;
    o.city = (s - 1) / 14 + 1;
    o.customer = s % 7 == 0 ? 7 : s % 7;
    o.tableIndex = (s - 1) % 14;
    o.orderID = o.tableIndex < 7 ? "ord1" : "ord2";
    o.custID = cityID(o.city) + std::to_string(o.customer);
    return o;
}

RewardCollector::RewardCollector(sqlconnect& sql, WallClock clock, CustomerNames names,
                                 CareerServices& services)
    : sql_(sql), clock_(std::move(clock)), names_(std::move(names)), services_(services) {}

bool RewardCollector::updateState(const std::string& custID, const std::string& orderID, int itemNo,
                                  int64_t nowMs) {
    return OrderItems(sql_, clock_, services_).makeReadyWhenDue({custID, orderID}, itemNo, nowMs);
}

std::vector<CollectEntry> RewardCollector::scan() {
    NoOfCust = 0;
    // One reading of the clock serves the whole walk, so all garments are judged at the same
    // moment.
    const int64_t now = clock_();
    OrderItems rows(sql_, clock_, services_);
    DeliveryPayout payout(sql_, services_);
    std::vector<CollectEntry> list;
    for (int s = 1; s <= 168; ++s) {
        const OrderSlot slot = OrderSlot::of(s);
        const OrderKey order{slot.custID, slot.orderID};
        const int n = rows.rowCount(order);
        if (n == 0) continue;
        int counted = 0;
        for (int k = 1; k <= n; ++k) {
            const std::string status = rows.status(order, k);
            // An unfinished garment does not end the loop: the later ones must still be tested and
            // written ready when due.
            if (status == "start") continue;
            if (status == "production" && !updateState(slot.custID, slot.orderID, k, now)) continue;
            ++counted;
        }
        if (counted < n) continue;
        const OrderSums sums = payout.orderSums(order);
        CollectEntry e;
        if (names_) std::tie(e.custName, e.profession) = names_(slot.city, slot.tableIndex);
        e.custID = slot.custID;
        e.orderID = slot.orderID;
        e.customer = slot.customer;
        e.cityID = cityID(slot.city);
        // This figure uses the multiplier at scan time; collect reports the settlement's own
        // payout instead.
        e.payout = payoutFor(sums.score, sums.hearts, G::coinMultiplier);
        e.hearts = sums.hearts;
        list.push_back(std::move(e));
        ++NoOfCust;
    }
    if (NoOfCust > 0) G::showRewardButton = true;
    return list;
}

CollectOutcome RewardCollector::collect(const CollectEntry& e) {
    CollectOutcome out;
    const OrderKey order{e.custID, e.orderID};
    OrderItems rows(sql_, clock_, services_);
    const int n = rows.rowCount(order);
    bool payable = n > 0;
    for (int k = 1; payable && k <= n; ++k) payable = rows.status(order, k) == "ready";
    if (!payable) return out;  // settled already (a second tap, or another road): nothing to pay

    // The hand-over's mark and the settlement are one action; the pictures go once it is saved.
    GameAction action("collected reward of " + e.custID + " " + e.orderID);
    rows.markDelivered(order);
    services_.unlock("MDV_COMPLETE_FIRST_CUST", 1);
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
    DeliveryPayout payout(sql_, services_);
    out.result = payout.settle({order, e.cityID, e.custName, e.profession}, PayoutPolicy::collectPanel());
    // A failed settlement skips the commit, and either failure clears the result, so the caller
    // sees no payout and the pictures stay.
    if (!out.result || !action.commit()) {
        out.result.reset();
        return out;
    }
    rows.deletePictures(order);

    if (D::CurrentScreen == "levelSelect") {
        out.refresh = CollectRefresh::cityMap;
    } else if (D::CurrentScreen == "ingameScreen") {
        G::inGameCoins += Int32(out.result->payout);
        out.refresh = CollectRefresh::studioCounters;
    }
    return out;
}

std::vector<CollectOutcome> RewardCollector::collectAll(const std::vector<CollectEntry>& list) {
    std::vector<CollectOutcome> out;
    // Each entry gets an outcome, paid or not, in list order.
    for (const CollectEntry& e : list) {
        out.push_back(collect(e));
        scan();  // the panel each pass opens scans afresh
    }
    return out;
}

}  // namespace career
