/*
 * Moves the garments of an order from "start" through "production" to "ready" and on to delivery
 * by updating their rows in table orders. The ready time is stored when production begins, and
 * each later tick compares it with the clock, so no countdown is kept in memory. The order's one
 * notification takes its id from item1's stored time, so cancelling has to come before that time
 * is overwritten. Instant finish and delivery also change counters in GameObj, and each runs
 * inside a GameAction whose commit decides the answer the caller gets.
 */
#include "career/rules/OrderItems.h"

#include <algorithm>
#include <array>

#include "career/rules/DeliveryPayout.h"
#include "state/DocumentGlobals.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"

namespace career {

namespace {

using G = GameObj;
using D = DocumentGlobals;

// Its three placeholders come last in a statement, so a caller's value list has to end with
// custID, orderID and itemID in that order.
constexpr const char* kWhereItem = " WHERE custID = ? AND orderID = ? AND itemID = ?";

// The customer's number within its city: the digits that end its id ("LA3" is 3).
int customerNumber(const std::string& custID) {
    std::size_t i = custID.size();
    while (i > 0 && custID[i - 1] >= '0' && custID[i - 1] <= '9') --i;
    // An id without closing digits gives 0.
    return i < custID.size() ? static_cast<int>(stampMs(std::string_view(custID).substr(i))) : 0;
}

std::string analyticsCategory(const std::string& suffix) {
    return G::cityName + " - " + G::custName + " - " + G::profession + suffix;
}

}  // namespace

// The connection and the services are held by reference and must outlive this object.
OrderItems::OrderItems(sqlconnect& sql, WallClock clock, CareerServices& services)
    : sql_(sql), clock_(std::move(clock)), services_(services) {}

std::optional<std::string> OrderItems::value(const char* column, const OrderKey& order, int itemNo) {
    // A column name cannot be a bound value, so it is joined into the text; callers pass literals.
    sql_.selectTable(std::string("SELECT ") + column + " FROM orders" + kWhereItem,
                     {order.custID, order.orderID, itemID(itemNo)});
    // A missing row and a failed read both come back as nullopt, so status() and itemType() give
    // empty text for either.
    if (sql_.lastOutcome() != StatementOutcome::row) return std::nullopt;
    return sql_.getResult();
}

int OrderItems::rowCount(const OrderKey& order) {
    sql_.selectTable("SELECT COUNT(itemType) FROM orders WHERE custID = ? AND orderID = ?",
                     {order.custID, order.orderID});
    if (sql_.lastOutcome() != StatementOutcome::row) return 0;
    // COUNT skips rows whose itemType is NULL. Callers loop from item1 to this count, which relies
    // on the items being numbered without gaps.
    return static_cast<int>(std::clamp<int64_t>(stampMs(sql_.getResult()), 0, 4));
}

std::string OrderItems::status(const OrderKey& order, int itemNo) {
    return value("status", order, itemNo).value_or("");
}

std::string OrderItems::itemType(const OrderKey& order, int itemNo) {
    return value("itemType", order, itemNo).value_or("");
}

int64_t OrderItems::readyTime(const OrderKey& order, int itemNo) {
    // A missing row or an unreadable time gives 0, the epoch, so secondsLeft comes out far below
    // zero.
    return stampMs(value("timeStamp", order, itemNo));
}

int64_t OrderItems::itemTime(const std::string& garmentType) {
    sql_.selectTable("SELECT itemTime FROM items WHERE ID = ?", {garmentType});
    // With an unknown type the duration is 0, and startProduction then writes the current whole
    // second as the ready time.
    if (sql_.lastOutcome() != StatementOutcome::row) return 0;
    return stampMs(sql_.getResult());
}

void OrderItems::setStatus(const OrderKey& order, int itemNo, const char* status) {
    sql_.updateTable(std::string("UPDATE orders SET status = ?") + kWhereItem,
                     {status, order.custID, order.orderID, itemID(itemNo)});
}

void OrderItems::recordOutput(const OrderKey& order, int itemNo, const std::string& path) {
    sql_.updateTable(std::string("UPDATE orders SET output = ?") + kWhereItem,
                     {path, order.custID, order.orderID, itemID(itemNo)});
}

void OrderItems::recordBag(const OrderKey& order, int itemNo, int cut) {
    sql_.updateTable(std::string("UPDATE orders SET bagNum = ?") + kWhereItem,
                     {cut, order.custID, order.orderID, itemID(itemNo)});
}

void OrderItems::recordProduction(const OrderKey& order, int itemNo, const ProductionRecord& r) {
    // Status and results go in one statement, so a row never stands in production with only part
    // of its record. The ready time is not among them: startProduction writes it.
    sql_.updateTable(
        std::string("UPDATE orders SET status = ?, coinSpent = ?, patternUsed = ?, colorUsed = ?, "
                    "printUsed = ?, textureUsed = ?, accessoryUsed = ?, score = ?, hearts = ?") +
            kWhereItem,
        {"production", r.coinSpent, r.patterns, r.colors, r.prints, r.textures, r.accessories, r.score,
         r.hearts, order.custID, order.orderID, itemID(itemNo)});
}

void OrderItems::dropOutput(const OrderKey& order, int itemNo) {
    deletePicture(order, itemNo);
    recordOutput(order, itemNo, "");
}

int64_t OrderItems::startProduction(const OrderKey& order, int itemNo, int64_t nowMs) {
    const int64_t ready = readyTimeMs(nowMs, itemTime(itemType(order, itemNo)));
    // The time is stored as decimal text, which stampMs reads back as the same whole number.
    sql_.updateTable(std::string("UPDATE orders SET timeStamp = ?") + kWhereItem,
                     {std::to_string(ready), order.custID, order.orderID, itemID(itemNo)});
    return ready;
}

int64_t OrderItems::beginProduction(const OrderKey& order, int itemNo) {
    // One clock reading serves both calls. The ready time must be in the row first, because
    // scheduleOrderReady reads the wait from there and takes the notification id from item1's
    // time.
    const int64_t t0 = clock_();
    const int64_t ready = startProduction(order, itemNo, t0);
    scheduleOrderReady(order, t0);
    return ready;
}

std::vector<RowTick> OrderItems::tick(const OrderKey& order, const std::vector<int>& itemNos) {
    const int64_t now = clock_();
    std::vector<RowTick> out;
    bool anyDue = false;
    for (int n : itemNos) {
        // A garment turned "ready" by one tick is skipped by the next, so madeReady is reported
        // once for it.
        if (status(order, n) != "production") continue;
        RowTick row;
        row.itemNo = n;
        row.secondsLeft = secondsLeft(readyTime(order, n), now);
        row.text = countdownText(row.secondsLeft);
        // The duration is read from table items on each tick, so a change made by checkItemTime
        // rescales the bar of a garment already in production, while its ready time stays.
        row.bar = barFrame(row.secondsLeft, itemTime(itemType(order, n)));
        row.price = instantFinishPrice(row.secondsLeft, G::instantFinish_Gems);
        if (isDue(row.secondsLeft)) {
            setStatus(order, n, "ready");
            row.madeReady = anyDue = true;
        }
        out.push_back(std::move(row));
    }
    if (anyDue) SavedGame::flushSharedObjectData();
    return out;
}

bool OrderItems::makeReadyWhenDue(const OrderKey& order, int itemNo, int64_t nowMs) {
    // The status is not looked at here, so the caller has to pass a garment in production: a row
    // set back to "start" holds time "0", which lies long past.
    if (!isDue(secondsLeft(readyTime(order, itemNo), nowMs))) return false;
    setStatus(order, itemNo, "ready");
    return true;
}

std::vector<RowTick> OrderItems::tick(const OrderKey& order) {
    std::vector<int> all;
    for (int n = 1, count = rowCount(order); n <= count; ++n) all.push_back(n);
    return tick(order, all);
}

int32_t OrderItems::orderNotificationId(const OrderKey& order) {
    // The id follows item1's time even when another garment is the last to be ready, and it
    // changes when item1 enters production again.
    return notificationId(value("timeStamp", order, 1));
}

void OrderItems::cancelOrderReady(const OrderKey& order) {
    if (services_.notificationsSupported()) services_.cancelLocalNotification(orderNotificationId(order));
}

bool OrderItems::trackOrderComplete(const OrderKey& order) {
    const int count = rowCount(order);
    int ready = 0;
    for (int n = 1; n <= count; ++n)
        if (status(order, n) == "ready") ++ready;
    // Without the count test an order with no rows would pass as complete, 0 being equal to 0.
    const bool complete = count > 0 && ready == count;
    if (complete) cancelOrderReady(order);
    return complete;
}

void OrderItems::scheduleOrderReady(const OrderKey& order, int64_t nowMs) {
    const int count = rowCount(order);
    if (count == 0) return;
    // Stays empty until a garment in production is found, so an order whose garments are all ready
    // sets no notification.
    std::optional<int64_t> longest;
    for (int n = 1; n <= count; ++n) {
        const std::string s = status(order, n);
        if (s == "production") {
            const int64_t left = secondsLeft(readyTime(order, n), nowMs);
            // Waits of 40 and 90 seconds give 90, the moment the last garment is ready.
            longest = longest ? std::max(*longest, left) : left;
        } else if (s != "ready") {
            return;  // a garment still to be designed: the order is not all produced
        }
    }
    if (longest && services_.notificationsSupported())
        services_.setLocalNotificationForOrder(*longest, orderNotificationId(order));
}

FinishOffer OrderItems::offerFinish(int64_t shownPrice, int64_t gems) {
    // The gems are compared first, and having exactly the price is enough: 5 gems against a price
    // of 5 gives confirm.
    if (gems < shownPrice) return FinishOffer::tooFewGems;
    return shownPrice == 0 ? FinishOffer::nothing : FinishOffer::confirm;
}

bool OrderItems::finishGarment(const OrderKey& order, int itemNo, int64_t price) {
    // The status is read again from the row because the garment may have changed since the button
    // was tapped.
    if (status(order, itemNo) != "production") return false;
    GameAction action("instant finish");
    sql_.updateTable(std::string("UPDATE orders SET status = ?, instantFinish = ?") + kWhereItem,
                     {"ready", 1, order.custID, order.orderID, itemID(itemNo)});

    static constexpr std::array<std::string_view, 9> kReported = {
        "top", "pant", "scarf", "short", "jacket", "dress", "skirt", "beachwear", "sarong"};
    const std::string type = itemType(order, itemNo);
    // Types outside the list are finished and charged in the same way; they just send no event.
    if (std::find(kReported.begin(), kReported.end(), type) != kReported.end())
        StateServices::current().triggerEvent(analyticsCategory(" - Instant Finish"), type,
                                              std::to_string(price));
    services_.unlock("MDV_INSTANT_FINISH_FIRST_TIME", 4);
    // The price passed in is charged without being worked out again, so the player pays what the
    // button showed even though the countdown went on.
    G::totalGems -= Int32(price);
    G::GEMS_USED += Int32(price);
    // This tests the running total, not this price, so the unlock call is repeated at each finish
    // while the total is 100 or more.
    if (G::GEMS_USED >= 100) services_.unlock("MDV_GET_0HEART", 6);
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
    return action.commit();
}

bool OrderItems::redo(const OrderKey& order, int itemNo) {
    const std::string s = status(order, itemNo);
    if (s != "production" && s != "ready") return false;
    deletePicture(order, itemNo);
    StateServices& analytics = StateServices::current();
    analytics.triggerEvent("Re-Do", "City", G::cityName);
    analytics.triggerEvent("Re-Do", "Customer", G::custName);
    analytics.triggerEvent("Re-Do", "Profession", G::profession);
    // Must come before the update: when itemNo is 1 the update sets the time behind the
    // notification id to "0", and the pending notification could no longer be found. The order is
    // no longer all produced, so it goes whichever garment is re-done.
    cancelOrderReady(order);
    sql_.updateTable(std::string("UPDATE orders SET status = ?, score = ?, hearts = ?, timeStamp = ?, "
                                 "output = ?, isDelivered = ?") +
                         kWhereItem,
                     {"start", 0, 0, "0", "", "false", order.custID, order.orderID, itemID(itemNo)});
    return true;
}

// One way for every picture of a garment: its path from the order key (the output column only ever
// holds that path or nothing), so a row's text never names the file that is deleted.
void OrderItems::deletePicture(const OrderKey& order, int itemNo) {
    ImageWriter::getInstance().deleteSelectedFile(
        ImageWriter::careerPicturePath(order.custID, order.orderID, itemID(itemNo)));
}

void OrderItems::deletePictures(const OrderKey& order) {
    // Runs over the same four items that rowCount is clamped to; a change to one limit needs the
    // other.
    for (int n = 1; n <= 4; ++n) deletePicture(order, n);
}

void OrderItems::markDelivered(const OrderKey& order) {
    sql_.updateTable("UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
                     {"true", order.custID, order.orderID});
}

bool OrderItems::resetPaidOrder(const OrderKey& order) {
    // isDelivered is left as it is, so deliver() goes on refusing the order until offerAgain
    // clears the mark.
    sql_.updateTable(
        "UPDATE orders SET status = ?, score = ?, hearts = ?, timeStamp = ?, output = ? WHERE custID = ? "
        "AND orderID = ?",
        {"start", 0, 0, "0", "", order.custID, order.orderID});
    return sql_.lastOutcome() != StatementOutcome::failed;
}

void OrderItems::offerAgain(const OrderKey& order) {
    sql_.updateTable("UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
                     {"false", order.custID, order.orderID});
}

bool OrderItems::deliver(const OrderKey& order) {
    if (!trackOrderComplete(order)) return false;  // cancels the notification when it passes
    // markDelivered writes all rows of the order together, so item1 is read for the whole order.
    if (value("isDelivered", order, 1) == "true") return false;

    // The hand-over and the settlement are one action: an order is never marked delivered unpaid.
    GameAction action("delivery of " + order.custID + " " + order.orderID);
    sql_.selectTable("SELECT deliverCount FROM customers WHERE custID = ?", {order.custID});
    // A read that gives no row counts as 0 earlier deliveries.
    const int64_t delivered = sql_.lastOutcome() == StatementOutcome::row ? stampMs(sql_.getResult()) : 0;
    sql_.updateTable("UPDATE customers SET deliverCount = ? WHERE custID = ?", {delivered + 1, order.custID});

    const auto& first = G::custAttendedArr;
    // One test covers both places, so a delivery adds at most one to custAttended.
    if ((first.size() > 0 && first[0] == order.custID) || (first.size() > 1 && first[1] == order.custID))
        ++G::custAttended;
    if (G::custSequenceArr) {
        const int number = customerNumber(order.custID);
        for (auto& entry : *G::custSequenceArr)
            if (entry.number == number && !entry.delivered) {
                entry.delivered = true;
                // This mark lives in memory, so it needs its own undo. The lambda holds a
                // reference to the entry, so the list must not be replaced or resized before the
                // action ends.
                action.onRefused([&entry] { entry.delivered = false; });
            }
    }
    D::noOfCustomers += 1;
    markDelivered(order);
    services_.unlock("MDV_COMPLETE_FIRST_CUST", 1);
    SavedGame::flushSharedObjectData();
    std::optional<DeliveryResult> result =
        DeliveryPayout(sql_, services_).settle(DeliveryRequest::inHand(order), PayoutPolicy::rewardScreen());
    // Without a settlement the action is left uncommitted, and nothing is put in handedOver.
    if (!result || !action.commit()) return false;
    DeliveryPayout::handedOver = std::move(result);
    // Deleting files comes last, after the commit, since a refused delivery could not bring the
    // pictures back.
    deletePictures(order);
    return true;
}

void OrderItems::checkItemTime(int cityNumber) {
    // Cities count from 1 and the array from 0, so city 3 reads index 2; a number outside the
    // array changes nothing.
    if (cityNumber < 1 || std::size_t(cityNumber) > G::itemTimeArray.size()) return;
    for (const ItemTime& t : G::itemTimeArray[std::size_t(cityNumber) - 1])
        sql_.updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {t.time, t.item});
}

}  // namespace career
