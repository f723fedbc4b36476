/*
 * Works out what the customer list shows and how it changes, from the order rows in the database
 * and the shared GameObj state. At entry selectCustomerSequence picks the city's list,
 * buildCustomerSequence refills and orders it, and customerRow turns one customer's order into
 * icons and counts. Those rows then carry the state between ticks: tickCustomerList updates them
 * in place, while showsWaitingNotice and needsTimer read nothing else.
 */
#include "career/rules/CustomerListRules.h"

#include <algorithm>

#include "career/rules/DeliveryPayout.h"
#include "state/GameObj.h"
#include "state/SavedGame.h"
#include "state/sqlconnect.h"

namespace career {

namespace {
using G = GameObj;

// Only the first garment's row is read, as the mark for the whole order. A missing row or a failed
// query counts as not delivered.
bool deliveredOrd1(sqlconnect& sql, const std::string& custID) {
    sql.selectTable("SELECT isDelivered FROM orders WHERE custID = ? AND itemID = ? AND orderID = ?",
                    {custID, "item1", "ord1"});
    return sql.lastOutcome() == StatementOutcome::row && sql.getResult() == "true";
}
}  // namespace

std::shared_ptr<CustSequenceList> selectCustomerSequence(int city) {
    std::shared_ptr<CustSequenceList>* lists[] = {
        &G::custSequenceArr1, &G::custSequenceArr2,  &G::custSequenceArr3,  &G::custSequenceArr4,
        &G::custSequenceArr5, &G::custSequenceArr6,  &G::custSequenceArr7,  &G::custSequenceArr8,
        &G::custSequenceArr9, &G::custSequenceArr10, &G::custSequenceArr11, &G::custSequenceArr12};
    if (city < 1 || city > 12) return nullptr;
    // A reference to the GameObj slot itself, so a list created here stays there for the next
    // call. custSequenceArr then shares that same list, and changes through either are seen by
    // both.
    auto& list = *lists[city - 1];
    if (!list) list = std::make_shared<CustSequenceList>();
    G::custSequenceArr = list;
    return list;
}

void trackCustArray(sqlconnect& sql, const std::string& cityName, CustSequenceList& list) {
    list.resize(7);
    for (int n = 1; n <= 7; ++n)
        list[std::size_t(n) - 1] = {n, deliveredOrd1(sql, cityName + std::to_string(n))};
}

// Each pass moves the first delivered entry to the end and clears its flag; without the clearing
// the loop would never finish. Order within both groups is kept: with 2 and 4 delivered, 1 2 3 4 5
// 6 7 becomes 1 3 5 6 7 2 4. Afterwards no entry is flagged, so custCount is what separates
// waiting from delivered.
void HandleCustomers(CustSequenceList& list) {
    for (;;) {
        auto it =
            std::find_if(list.begin(), list.end(), [](const CustSequenceEntry& e) { return e.delivered; });
        if (it == list.end()) return;
        // Copied before the erase, which invalidates the iterator.
        CustSequenceEntry moved{it->number, false};
        list.erase(it);
        list.push_back(moved);
    }
}

CustomerSequence buildCustomerSequence(sqlconnect& sql, const std::string& cityName, CustSequenceList& list) {
    trackCustArray(sql, cityName, list);
    CustomerSequence seq;
    for (int n = 1; n <= 7; ++n) {
        if (deliveredOrd1(sql, cityName + std::to_string(n)))
            ++seq.totCustCount;
        else
            ++seq.custCount;
    }
    // With all seven delivered the loop above left custCount at 0, so it is set to 7 to list
    // everyone again. The flags are cleared here too, which leaves HandleCustomers nothing to
    // move.
    if (seq.totCustCount >= 7) {
        for (int n = 1; n <= 7; ++n) {
            list[std::size_t(n) - 1] = {n, false};
            OrderItems(sql, [] { return int64_t(0); }).offerAgain({cityName + std::to_string(n), "ord1"});
        }
        seq.custCount = 7;
        seq.newCycle = true;
    }
    HandleCustomers(list);
    return seq;
}

// Any status other than "start" and "production" is shown as ready. Garments in start, production
// and ready give indicators 1, 2 and 3, a producedCount of 2 and a readyCount of 1.
CustomerRow customerRow(OrderItems& items, int number, const OrderKey& order) {
    CustomerRow row;
    row.number = number;
    row.order = order;
    const int count = items.rowCount(order);
    for (int k = 1; k <= count; ++k) {
        CustomerIcon icon;
        icon.label = items.itemType(order, k) + "Screen";
        const std::string status = items.status(order, k);
        if (status == "start") {
            icon.indicator = 1;
        } else if (status == "production") {
            icon.indicator = 2;
            row.inProduction = true;
            ++row.producedCount;
        } else {
            icon.indicator = 3;
            ++row.readyCount;
            ++row.producedCount;
        }
        row.icons.push_back(std::move(icon));
    }
    // Without the count test an order with no rows would offer Deliver, since 0 equals 0.
    row.offersDeliver = count > 0 && row.readyCount == count;
    if (row.offersDeliver) items.cancelOrderReady(order);
    return row;
}

bool showsWaitingNotice(const std::vector<CustomerRow>& rows) {
    std::size_t total = 0, produced = 0;
    for (const CustomerRow& r : rows) {
        if (r.offersDeliver) return false;
        total += r.icons.size();
        produced += std::size_t(r.producedCount);
    }
    // An empty list gives true, as 0 >= 0. Two rows of two icons with 2 and 1 produced give 3
    // against 4, so one garment can still be started and no notice shows.
    return produced >= total;
}

bool needsTimer(const std::vector<CustomerRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const CustomerRow& r) { return r.inProduction; });
}

std::vector<int> tickCustomerList(OrderItems& items, std::vector<CustomerRow>& rows) {
    std::vector<int> changed;
    for (CustomerRow& row : rows) {
        bool any = false;
        for (const RowTick& t : items.tick(row.order)) {
            // Item numbers start at 1 and icons at 0; a number without an icon is skipped.
            // producedCount stays as it is, because customerRow already counted the garment while
            // it was in production.
            if (!t.madeReady || t.itemNo < 1 || std::size_t(t.itemNo) > row.icons.size()) continue;
            row.icons[std::size_t(t.itemNo) - 1].indicator = 3;
            ++row.readyCount;
            any = true;
        }
        if (!any) continue;
        if (!row.offersDeliver && items.trackOrderComplete(row.order)) row.offersDeliver = true;
        changed.push_back(row.number);
    }
    return changed;
}

std::optional<std::string> checkForDesignerScreen() {
    if (!G::showDesignerScreen) return std::nullopt;
    int open = 0;
    // The count of open entries serves as the newest city's number, which holds as long as cities
    // open in order.
    for (std::size_t i = 0; i <= 12 && i < G::levelCompletedArr.size(); ++i)
        if (G::levelCompletedArr[i]) ++open;
    if (open < 1 || open > 12) return std::nullopt;
    G::currentCityLabel = cityID(open) + "1";
    // With three cities open, the label is that of city 3 and the served count read is entry 2.
    // The label in GameObj changes even when the test below fails and nothing is returned.
    const std::size_t before = std::size_t(open) - 1;
    if (before < G::CityCustAttended.size() && G::CityCustAttended[before] >= 7) return G::currentCityLabel;
    return std::nullopt;
}

void recordCustomer(const std::string& custID) {
    auto& first = G::custAttendedArr;
    if (first.size() >= 2) return;
    // Opening the same customer twice takes one place, and a call that adds nothing returns before
    // the save.
    if (!first.empty() && first[0] == custID) return;
    first.push_back(custID);
    SavedGame::flushSharedObjectData();
}

}  // namespace career
