// The order reset at start: every career order back to its starting state, and the coins spent on
// garments in production or ready owed back to the player (previousScore, paid by the load).
//
// The reset and the record of what it owes are one database transaction, so a start cut short after
// the orders were reset still knows the coins: the next load pays the part of the record that the coin
// store has not marked paid (SavedGame.cpp).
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

bool ran(sqlconnect& sql, std::string_view statement, const std::vector<SqlValue>& values = {}) {
    sql.updateTable(statement, values);
    return sql.lastOutcome() != StatementOutcome::failed;
}

}  // namespace

double SavedGame::owedCoinsRecorded() {
    if (!D::sqlConn || !D::sqlConn->isOpen()) return 0;
    sqlconnect& sql = *D::sqlConn;
    // A failed look-up (no such table yet) leaves the text result as it was: read it only on success.
    sql.selectTable("SELECT total FROM coinsOwed WHERE ID = 1");
    if (sql.lastOutcome() != StatementOutcome::row) return 0;
    return static_cast<double>(wholeNumber(sql.getResult()));
}

bool SavedGame::checkForCustomerState() {
    if (!D::sqlConn || !D::sqlConn->isOpen()) {
        platform::logWarn("order reset: no usable database; orders left as they are");
        return false;
    }
    sqlconnect& sql = *D::sqlConn;

    if (!ran(sql, "BEGIN")) {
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

    bool recorded = true;
    if (owed != 0) {
        const int64_t total = static_cast<int64_t>(owedCoinsRecorded()) + owed;
        recorded =
            ran(sql,
                "CREATE TABLE IF NOT EXISTS coinsOwed (ID INTEGER PRIMARY KEY NOT NULL, total INTEGER)") &&
            ran(sql, "INSERT OR REPLACE INTO coinsOwed (ID, total) VALUES (1, ?)", {total});
    }
    if (!recorded || !ran(sql, "COMMIT")) {
        // Without the record the coins would be lost with the reset: keep the orders as they were.
        sql.updateTable("ROLLBACK");
        platform::logWarn("order reset: not committed; orders left as they are");
        return false;
    }
    D::previousScore += Int32(owed);
    return true;
}
