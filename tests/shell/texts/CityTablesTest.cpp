// The per-city customer tables, built from the packaged English text table and a working copy
// of the packaged database.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/storage/Files.h"
#include "shell/texts/CityTables.h"
#include "shell/texts/TextTable.h"
#include "state/sqlconnect.h"

namespace {

// Cities are numbered from 1 and this array from 0, so city c is at c - 1. The customer ids are
// these ids with a number from 1 to 7 added, such as "PARIS3".
const char* const kCityIds[kCityCount] = {"LA",     "PARIS", "MILAN",    "LONDON",   "BERLIN",   "BARCELONA",
                                          "SYDNEY", "TOKYO", "SHANGHAI", "CAPETOWN", "SAUPAULO", "NEWYORK"};

// The tests count on a fresh working copy each time. FollowsTheRowsAsTheyStandNow deletes LA3's
// "ord2" rows, while EveryCityReadsItsOwnSevenRecords wants at least two rows for each entry.
class CityTables : public ::testing::Test {
  protected:
    // The storage folder has to exist before the connection opens its working copy there. A failed
    // ASSERT here keeps the test body from running, so the tests can use db_ and texts_ without
    // checking them again.
    void SetUp() override {
        storage_.emplace("citytables");
        db_ = std::make_unique<sqlconnect>("modivane.db", platform::build::kAppDir, storage_->str());
        ASSERT_TRUE(db_->isOpen());
        platform::Files files(platform::build::kAppDir, storage_->str(), storage_->str());
        texts_ = loadTextTable("en", files).table;
        ASSERT_FALSE(texts_.empty());
    }
    void TearDown() override {
        // The connection goes first, because its database file lies in the folder that storage_
        // owns.
        db_.reset();
        storage_.reset();
    }
    // One value straight from the working copy, for comparison.
    std::string scalar(const std::string& sql, const std::vector<SqlValue>& values) {
        // The result is held by the connection until it is read, so the select and the read belong
        // together. An absent result turns into "", and a caller that hands this to std::stoi gets
        // an exception, which fails the test.
        db_->selectTable(sql, values);
        return db_->getResult().value_or("");
    }

    std::optional<fakes::TempDir> storage_;
    std::unique_ptr<sqlconnect> db_;
    TextTable texts_;
};

TEST_F(CityTables, LosAngelesJoinsTextsWithOrderRows) {
    // Seven customers with two orders each make 14 entries: first all seven with "ord1", then the
    // same seven with "ord2".
    std::vector<CityCustomer> la = buildCityTable(1, texts_, *db_);
    ASSERT_EQ(la.size(), 14u);
    for (int n = 0; n < 14; ++n) {
        SCOPED_TRACE(n);
        const CityCustomer& c = la[n];
        // LA's records are 1 to 7, so both halves read the same ones. For n = 9 the record is 1 +
        // 9 % 7 = 3 and second is true: customer LA3 with "ord2".
        const int record = 1 + n % 7;
        const bool second = n >= 7;
        EXPECT_EQ(c.id, "LA" + std::to_string(n % 7 + 1));
        EXPECT_EQ(c.name, texts_.city(record, "B"));
        EXPECT_FALSE(c.name.empty());
        EXPECT_EQ(c.profession, texts_.city(record, "C"));
        EXPECT_EQ(c.event, texts_.city(record, second ? "G" : "D"));
        EXPECT_EQ(c.tip, texts_.city(record, second ? "H" : "F"));
        EXPECT_EQ(c.canvasType, texts_.city(record, second ? "I" : "E"));
        EXPECT_EQ(c.orderID, second ? "ord2" : "ord1");
        // Entry 7 + k is the same customer as entry k with the other order.
        if (second) {
            EXPECT_EQ(c.id, la[n - 7].id);
            EXPECT_EQ(c.name, la[n - 7].name);
            EXPECT_EQ(c.profession, la[n - 7].profession);
            EXPECT_NE(c.event, la[n - 7].event);
        }
        const int rows = std::stoi(
            scalar("SELECT COUNT(*) FROM orders WHERE custID = ? AND orderID = ?", {c.id, c.orderID}));
        // This has to be an ASSERT, since the loop below indexes orderList up to rows and would
        // read past the end of a shorter list.
        ASSERT_EQ(static_cast<int>(c.orderList.size()), rows);
        for (int j = 0; j < rows; ++j) {
            const OrderItemRow& r = c.orderList[j];
            // The position in the list follows the item number: index 0 must be "item1", index 1
            // "item2". Rows in another order would fail the column comparisons.
            const std::string item = "item" + std::to_string(j + 1);
            auto col = [&](const char* name) {
                return scalar(std::string("SELECT ") + name +
                                  " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                              {c.id, c.orderID, item});
            };
            EXPECT_EQ(r.itemType, col("itemType"));
            EXPECT_EQ(r.status, col("status"));
            EXPECT_EQ(r.output, col("output"));
            EXPECT_EQ(r.hint, col("hint"));
            // The time is not a column of the order row; it is looked up in items by the garment's
            // type.
            EXPECT_EQ(r.itemTime, std::stoi(scalar("SELECT itemTime FROM items WHERE ID = ?", {r.itemType})));
            EXPECT_EQ(r.timerText, "");
            EXPECT_EQ(r.bagNum, std::stoi(col("bagNum")));
        }
    }
    // A few cells written out, so a shift of rows or letters cannot pass unnoticed.
    EXPECT_EQ(la[0].orderList.size(), 2u);
    EXPECT_EQ(la[0].orderList[0].itemType, "top");
    EXPECT_EQ(la[0].orderList[0].hint, "red1");
    EXPECT_EQ(la[0].orderList[0].itemTime, 8);
    EXPECT_EQ(la[0].orderList[1].itemType, "pant");
    EXPECT_EQ(la[0].orderList[1].itemTime, 6);
    EXPECT_EQ(la[0].orderList[0].status, "start");
    // Index 13 is LA7 with "ord2" (13 % 7 + 1 = 7), and index 8 is LA2 with "ord2".
    EXPECT_EQ(la[13].orderList.size(), 4u);
    EXPECT_EQ(la[13].orderList[3].itemType, "pant");
    EXPECT_EQ(la[8].orderList[1].itemType, "jacket");
}

TEST_F(CityTables, EveryCityReadsItsOwnSevenRecords) {
    auto all = buildCityTables(texts_, *db_);
    for (int c = 1; c <= kCityCount; ++c) {
        SCOPED_TRACE(kCityIds[c - 1]);
        const auto& t = all[c - 1];
        ASSERT_EQ(t.size(), 14u);
        for (int n = 0; n < 14; ++n) {
            EXPECT_EQ(t[n].id, kCityIds[c - 1] + std::to_string(n % 7 + 1));
            // Each city's seven records follow those of the city before, so the record is the
            // city's first one plus the customer's offset. A wrong start would show another city's
            // names.
            EXPECT_EQ(t[n].name, texts_.city(firstCityRecord(c) + n % 7, "B"));
            EXPECT_GE(t[n].orderList.size(), 2u);
            EXPECT_LE(t[n].orderList.size(), 4u);
        }
    }
    // Eleven cities of seven records come before city 12, so it starts at 1 + 11 * 7 = 78 and its
    // seventh customer is in record 84.
    EXPECT_EQ(firstCityRecord(12), 78);
    EXPECT_EQ(all[11][6].id, texts_.city(84, "A"));
}

TEST_F(CityTables, FollowsTheRowsAsTheyStandNow) {
    // No "ord2" rows for LA3: an entry with an empty order list. A garment in production with a
    // picture: its status, path and cut number are read as they stand.
    db_->deleteTable("DELETE FROM orders WHERE custID = ? AND orderID = ?", {"LA3", "ord2"});
    db_->updateTable(
        "UPDATE orders SET status = ?, output = ?, bagNum = ? WHERE custID = ? AND orderID = ? AND itemID = "
        "?",
        {"production", "ModivaneResource/LA2ord1item2.png", 5, "LA2", "ord1", "item2"});
    // The new time goes into items, not orders, so it reaches the "pant" row below only through
    // the look-up by type. The table is built after all three writes and must show each of them.
    db_->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {90, "pant"});
    auto la = buildCityTable(1, texts_, *db_);
    EXPECT_EQ(la[9].id, "LA3");
    EXPECT_TRUE(la[9].orderList.empty());
    EXPECT_FALSE(la[9].event.empty());
    // Index 2 is LA3 with "ord1", which the delete must leave alone.
    EXPECT_EQ(la[2].orderList.size(), 2u);
    const OrderItemRow& row = la[1].orderList[1];
    // The test wrote the status, path, time 90 and cut number 5; "pant" and "Print" are the row's
    // packaged values, which the update has to keep.
    EXPECT_EQ(row,
              (OrderItemRow{"pant", "production", "ModivaneResource/LA2ord1item2.png", "Print", 90, "", 5}));
}

TEST_F(CityTables, WithoutTextsTheEntriesStayEmpty) {
    // With no text table every id is empty, so no order rows match: entries stay empty, never a crash.
    auto t = buildCityTable(3, TextTable(), *db_);
    // The number of entries and their order ids come from the position alone, so they are there
    // even without texts.
    ASSERT_EQ(t.size(), 14u);
    EXPECT_EQ(t[0].id, "");
    EXPECT_EQ(t[0].orderID, "ord1");
    EXPECT_EQ(t[7].orderID, "ord2");
    EXPECT_TRUE(t[0].orderList.empty());
}

TEST(CityTablesNumbers, WholeNumberReadsLikeTheDatabaseTexts) {
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a digit, so "8.5" gives 8. Text without digits gives 0, and so does a number too large for
    // an int, instead of a cut-off value.
    const std::pair<const char*, int> cases[] = {{"0", 0},  {"12", 12}, {"-3", -3},        {" 7", 7},
                                                 {"+4", 4}, {"", 0},    {"abc", 0},        {"8.5", 8},
                                                 {"3x", 3}, {"-", 0},   {"99999999999", 0}};
    for (auto [text, n] : cases) EXPECT_EQ(wholeNumber(text), n) << '"' << text << '"';
}

}  // namespace
