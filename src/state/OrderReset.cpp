// The order reset at start: every career order back to its starting state, and the coins spent on
// garments in production or ready owed back to the player (previousScore, paid by the load).
//
// It runs inside the load's transaction, so the reset rows and the payout of what they owe are saved
// together or not at all (SavedGame.cpp).
#include <charconv>
#include <string>

#include "platform/core/Log.h"
#include "state/CityTable.h"
#include "state/DocumentGlobals.h"
#include "state/SavedGame.h"

namespace {

using D = DocumentGlobals;

// The whole-number reading of a text result: an empty, absent or non-numeric text reads as 0.
int64_t wholeNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    int64_t v = 0;
    const char* b = text->data();
    const char* e = b + text->size();
    auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc() && res.ptr == e) return v;
    double d = 0;
    auto real = std::from_chars(b, e, d);
    if (real.ec == std::errc() && real.ptr == e && d > -9.0e15 && d < 9.0e15) return static_cast<int64_t>(d);
    return 0;
}

}  // namespace

bool SavedGame::checkForCustomerState() {
    if (!D::sqlConn || !D::sqlConn->isOpen()) {
        platform::logWarn("order reset: no usable database; orders left as they are");
        return false;
    }
    sqlconnect& sql = *D::sqlConn;

    if (!sql.begin()) {
        platform::logWarn("order reset: no transaction; orders left as they are");
        return false;
    }
    int64_t owed = 0;
    for (int i = 1; i <= 14 * CityTable::kCities; ++i) {
        const int city = (i - 1) / 14 + 1;
        const std::string orderID = (i - 1) % 14 < 7 ? "ord1" : "ord2";
        const std::string custID = std::string(CityTable::idOf(city)) + std::to_string((i - 1) % 7 + 1);

        sql.selectTable("SELECT COUNT(itemType) FROM orders WHERE custID = ? AND orderID = ?",
                        {custID, orderID});
        const int64_t n = wholeNumber(sql.getResult());
        for (int64_t j = 1; j <= n; ++j) {
            const std::string itemID = "item" + std::to_string(j);
            sql.selectTable("SELECT status FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                            {custID, orderID, itemID});
            const auto status = sql.getResult();
            if (status == "production" || status == "ready") {
                sql.selectTable("SELECT score FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                                {custID, orderID, itemID});
                owed += wholeNumber(sql.getResult());
            }
        }
        sql.updateTable("UPDATE orders SET isDelivered = ? WHERE custID = ? AND orderID = ?",
                        {"true", custID, orderID});
        sql.updateTable(
            "UPDATE orders SET status = ?, score = ?, hearts = ?, timeStamp = ?, output = ? WHERE custID = ? "
            "AND "
            "orderID = ?",
            {"start", "0", "0", "0", "", custID, orderID});
    }

    if (!sql.commit()) {
        // Without the payout the coins would be lost with the reset: the orders stay as they were.
        platform::logWarn("order reset: not committed; orders left as they are");
        return false;
    }
    D::previousScore += Int32(owed);
    return true;
}
