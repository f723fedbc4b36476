/*
 * Builds the customer tables of the cities by joining texts of the language table with order rows
 * from the database. Each entry takes its texts first, then counts its order rows and fetches them
 * column by column. A query leaves its result in the shared sqlconnect, so it must be read before
 * the next query runs.
 */
#include "shell/texts/CityTables.h"

#include <cctype>
#include <charconv>

#include "shell/texts/TextTable.h"
#include "state/sqlconnect.h"

namespace {

// The text the latest query left; NULL reads as the empty text.
std::string value(sqlconnect& db) {
    return db.getResult().value_or(std::string());
}

std::string ordersColumn(sqlconnect& db, const char* column, const std::string& custID,
                         const std::string& orderID, const std::string& itemID) {
    db.selectTable(
        std::string("SELECT ") + column + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
        {custID, orderID, itemID});
    return value(db);
}

}  // namespace

// Reads a leading whole number and ignores what follows it: " +12px" gives 12 and "-3" gives -3.
// Text without a number, or one too large for int, gives 0. Spaces and the plus sign are skipped
// by hand because from_chars accepts neither.
int wholeNumber(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (p < end && *p == '+') ++p;
    int n = 0;
    auto [rest, ec] = std::from_chars(p, end, n);
    (void)rest;
    return ec == std::errc() ? n : 0;
}

std::vector<CityCustomer> buildCityTable(int city, const TextTable& texts, sqlconnect& db) {
    std::vector<CityCustomer> table(kEntriesPerCity);
    const int r0 = firstCityRecord(city);
    for (int n = 0; n < kEntriesPerCity; ++n) {
        // The second half of the entries goes over the same customers again with their second
        // order: with 7 customers, entry 9 reads record r0 + 2, as entry 2 does.
        const int r = r0 + n % kCustomersPerCity;
        const bool second = n >= kCustomersPerCity;
        CityCustomer& c = table[n];
        c.id = texts.city(r, "A");
        c.name = texts.city(r, "B");
        c.profession = texts.city(r, "C");
        c.event = texts.city(r, second ? "G" : "D");
        c.tip = texts.city(r, second ? "H" : "F");
        c.orderID = second ? "ord2" : "ord1";
        c.canvasType = texts.city(r, second ? "I" : "E");

        db.selectTable("SELECT COUNT(itemType) FROM orders WHERE custID = ? AND orderID = ?",
                       {c.id, c.orderID});
        // The item ids are built from this count, so they must run from item1 without gaps: 3
        // gives item1, item2 and item3. COUNT of a column leaves out rows where it is NULL.
        const int m = wholeNumber(value(db));
        for (int j = 1; j <= m; ++j) {
            const std::string itemID = "item" + std::to_string(j);
            OrderItemRow row;
            row.itemType = ordersColumn(db, "itemType", c.id, c.orderID, itemID);
            row.status = ordersColumn(db, "status", c.id, c.orderID, itemID);
            row.hint = ordersColumn(db, "hint", c.id, c.orderID, itemID);
            // Looks up the garment type just read, so itemType has to be filled in first.
            db.selectTable("SELECT itemTime FROM items WHERE ID = ?", {row.itemType});
            row.itemTime = wholeNumber(value(db));
            row.output = ordersColumn(db, "output", c.id, c.orderID, itemID);
            row.bagNum = wholeNumber(ordersColumn(db, "bagNum", c.id, c.orderID, itemID));
            c.orderList.push_back(std::move(row));
        }
    }
    return table;
}

std::array<std::vector<CityCustomer>, kCityCount> buildCityTables(const TextTable& texts, sqlconnect& db) {
    std::array<std::vector<CityCustomer>, kCityCount> all;
    // Cities count from 1 and the array from 0, so city 1 lands in all[0].
    for (int c = 1; c <= kCityCount; ++c) all[c - 1] = buildCityTable(c, texts, db);
    return all;
}
