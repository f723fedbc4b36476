// The rebuild steps on real database files: each step's effect on a copy of the packaged database, a
// repeated step, and a database of the oldest form brought forward by every step in upgrade order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>

#include "StateTestSupport.h"
#include "state/dataClass.h"
#include "state/sqlconnect.h"

using namespace statetest;

namespace {

std::string dbIn(const TempDir& dir) {
    return (dir.path() / "modivane.db").string();
}

// Runs steps on a connection to the working copy in storage, closing it before the file is read.
void withConnection(const TempDir& app, const TempDir& storage,
                    const std::function<void(sqlconnect&)>& steps) {
    sqlconnect sql("modivane.db", app.str(), storage.str());
    ASSERT_TRUE(sql.isOpen());
    steps(sql);
}

// The file's change counter (header bytes 24 to 27): one more for every commit to the file.
Table dump(const std::string& db, const std::string& table) {
    return query(db, "SELECT * FROM " + table + " ORDER BY rowid");
}

void expectSameTables(const std::string& a, const std::string& b) {
    for (const auto& table : dataClass::tableNames) {
        SCOPED_TRACE(table);
        auto ta = dump(a, table);
        EXPECT_FALSE(ta.empty());
        EXPECT_EQ(ta, dump(b, table));
    }
}

}  // namespace

TEST(RebuildSteps, EachStepWritesItsGenerations) {
    struct Check {
        const char* sql;
        const char* expected;
    };
    struct StepCase {
        const char* name;
        std::function<void(sqlconnect&)> run;
        std::vector<Check> checks;
    };
    const std::vector<StepCase> cases = {
        {"handleInsertQueryforV6",
         [](sqlconnect& s) { s.handleInsertQueryforV6(); },
         {{"SELECT COUNT(ID) FROM canvas", "128"},
          {"SELECT COUNT(ID) FROM canvas WHERE state = 'lock'", "128"},
          {"SELECT COUNT(ID) FROM prints", "52"},
          {"SELECT COUNT(ID) FROM textures", "53"},
          {"SELECT type FROM prints WHERE label = 'block6'", "animal"}}},
        {"handleOrderUpdateForV1_9",
         [](sqlconnect& s) { s.handleOrderUpdateForV1_9(); },
         {{"SELECT COUNT(ID) FROM canvas", "225"},
          {"SELECT label FROM canvas WHERE ID = 31", "casual2"},
          {"SELECT label FROM prints WHERE ID = 1", "floral12"},
          {"SELECT COUNT(ID) FROM prints", "78"},
          {"SELECT COUNT(ID) FROM textures", "65"},
          {"SELECT COUNT(*) FROM items", "11"},
          {"SELECT COUNT(ID) FROM orders", "424"}}},
        {"handleOrderUpdateForV_2_0",
         [](sqlconnect& s) { s.handleOrderUpdateForV_2_0(); },
         {{"SELECT label FROM prints WHERE ID = 1", "funkyanimal14"},
          {"SELECT label FROM prints WHERE ID = 6", "floral12"},
          {"SELECT group_concat(ID) FROM canvas WHERE state = 'lock'", "14,22,32"},
          {"SELECT COUNT(ID) FROM prints WHERE state = 'lock'", "83"},
          {"SELECT COUNT(ID) FROM textures WHERE state = 'lock'", "75"}}},
        {"handleInsertQueryforV4",
         [](sqlconnect& s) { s.handleInsertQueryforV4(); },
         {{"SELECT COUNT(ID) FROM accessories", "40"}, {"SELECT MAX(ID) FROM accessories", "40"}}},
        {"updateOrders after play",
         [](sqlconnect& s) {
             s.updateTable(
                 "UPDATE orders SET status = 'ready', score = 70, output = 'x.png' WHERE custID = 'LA1'");
             s.updateOrders();
         },
         {{"SELECT COUNT(ID) FROM orders", "424"},
          {"SELECT COUNT(ID) FROM orders WHERE status = 'start' AND score = 0 AND output = ''", "424"},
          {"SELECT COUNT(bagNum) FROM orders WHERE bagNum = 0", "424"},
          {"SELECT MAX(ID) FROM orders", "424"}}},
        {"handleInsertQuery on a current database",
         [](sqlconnect& s) { s.handleInsertQuery(); },
         {{"SELECT COUNT(ID) FROM canvas", "90"},
          {"SELECT COUNT(ID) FROM patterns", "40"},  // rows 26 to 40 were there: the appends fail alone
          {"SELECT COUNT(ID) FROM prints", "83"},    // so do prints 26 to 42
          {"SELECT COUNT(*) FROM customers", "84"},
          {"SELECT COUNT(ID) FROM orders", "629"},
          {"SELECT COUNT(ID) FROM orders WHERE bagNum IS NULL", "205"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir storage;
        withConnection(packagedAppFolder(), storage, c.run);
        for (const auto& check : c.checks)
            EXPECT_EQ(scalar(dbIn(storage), check.sql), check.expected) << check.sql;
    }
}

TEST(RebuildSteps, RepeatingTheLatestStepChangesNothing) {
    TempDir once, twice;
    withConnection(packagedAppFolder(), once, [](sqlconnect& s) { s.handleOrderUpdateForV_2_0(); });
    withConnection(packagedAppFolder(), twice, [](sqlconnect& s) {
        s.handleOrderUpdateForV_2_0();
        s.handleOrderUpdateForV_2_0();
    });
    expectSameTables(dbIn(once), dbIn(twice));
    // ... and it gives the packaged catalogue back.
    expectSameTables(dbIn(once), dbIn(packagedAppFolder()));
}

// The latest step runs at every start; when its tables already hold what it writes it must not
// commit (each commit costs the disk's syncs), and any difference still gets them rebuilt.
TEST(RebuildSteps, TheLatestStepCommitsOnlyWhenItsTablesDiffer) {
    struct Case {
        const char* what;
        const char* change;  // made before the step; empty: none
        int commits;
        const char* check;  // after the step
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"as packaged", "", 0, "SELECT COUNT(ID) FROM prints WHERE state = 'lock'", "83"},
        {"a print unlocked", "UPDATE prints SET state = 'unlock' WHERE ID = 7", 1,
         "SELECT state FROM prints WHERE ID = 7", "lock"},
        {"a texture row too many",
         "INSERT INTO textures (ID, label, state, type, coins) VALUES (999, 'x', 'lock', 'x', 1)", 1,
         "SELECT COUNT(*) FROM textures WHERE ID = 999", "0"},
        {"a canvas row gone", "DELETE FROM canvas WHERE ID = 3", 1,
         "SELECT COUNT(*) FROM canvas WHERE ID = 3", "1"},
        {"an index of its own", "CREATE INDEX canvasLabel ON canvas (label)", 1,
         "SELECT COUNT(*) FROM sqlite_master WHERE name = 'canvasLabel'", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir storage;
        withConnection(packagedAppFolder(), storage, [&](sqlconnect& s) {
            if (*c.change) s.updateTable(c.change);
            // Commits counted by the engine's own hook: in WAL mode the file header's change
            // counter does not move with each commit.
            uint32_t commits = 0;
            sqlite3_commit_hook(
                s.nativeHandle(), [](void* n) { return ++*static_cast<uint32_t*>(n), 0; }, &commits);
            EXPECT_TRUE(s.handleOrderUpdateForV_2_0());
            sqlite3_commit_hook(s.nativeHandle(), nullptr, nullptr);
            EXPECT_EQ(commits, uint32_t(c.commits));
        });
        EXPECT_EQ(scalar(dbIn(storage), c.check), c.expected);
        expectSameTables(dbIn(storage), dbIn(packagedAppFolder()));
    }
}

TEST(RebuildSteps, ShoesAndBagsAreAddedOnceAndKeepTheirTimes) {
    TempDir storage;
    withConnection(packagedAppFolder(), storage, [](sqlconnect& s) {
        s.updateTable("UPDATE items SET itemTime = 99 WHERE ID = 'bag'");
        s.handleOrderUpdateForV1_9();
        s.deleteTable("DROP TABLE items");
        s.createTable(dataClass::declaration("items"));
        s.insertTable("INSERT INTO items (ID, itemTime, price) VALUES ('dress', 5, 50)");
        s.selectTable("SELECT COUNT(*) FROM items");
        EXPECT_EQ(s.getResult(), "1");
        s.handleOrderUpdateForV1_9();
        s.selectTable("SELECT group_concat(ID || ':' || itemTime) FROM items");
        EXPECT_EQ(s.getResult(), "dress:5,shoes:3,bag:3");
    });
}

namespace {

// A database of the oldest form: the first six cities only, orders without bagNum, and no colors
// table at all (so the first step's drop fails and its declaration creates the table).
void writeOldestForm(const std::string& path) {
    std::string script = "BEGIN;";
    std::string ordersWithoutBagNum = dataClass::declaration("orders");
    ordersWithoutBagNum.erase(ordersWithoutBagNum.find(", bagNum INTEGER"),
                              std::string(", bagNum INTEGER").size());
    script += ordersWithoutBagNum + ";";
    for (const char* t :
         {"customers", "items", "canvas", "accessories", "patterns", "prints", "textures", "city"}) {
        script += dataClass::declaration(t) + ";";
    }
    auto insert = [&](const SeedGeneration& g, std::size_t first, std::size_t count, bool renumber) {
        for (std::size_t i = first; i < first + count; ++i) {
            std::string sql = "INSERT INTO " + g.table + " VALUES (";
            std::vector<SqlValue> row = g.rows[i];
            if (renumber) row.insert(row.begin(), SqlValue(int(i - first + 1)));
            for (std::size_t c = 0; c < row.size(); ++c) {
                const SqlValue& v = row[c];
                std::string lit = v.isInteger() ? std::to_string(v.integer()) : "'" + v.text() + "'";
                sql += (c ? ", " : "") + lit;
            }
            script += sql + ");";
        }
    };
    auto insertNamed = [&](const SeedGeneration& g, std::size_t first, std::size_t count) {
        for (std::size_t i = first; i < first + count; ++i) {
            std::string sql = g.insertStatement();
            for (const auto& v : g.rows[i]) {
                std::string lit = v.isInteger() ? std::to_string(v.integer()) : "'" + v.text() + "'";
                sql.replace(sql.find('?'), 1, lit);
            }
            script += sql + ";";
        }
    };
    insertNamed(dataClass::canvasArray, 0, 90);
    insert(dataClass::accArray, 0, 25, true);
    insertNamed(dataClass::patternArray, 0, 25);
    insert(dataClass::printsArray3, 5, 25, true);  // any 25 prints stand for the oldest ones
    insert(dataClass::texturesArray3, 10, 25, true);
    insertNamed(dataClass::customerArray, 0, 42);
    insertNamed(dataClass::itemArray, 0, 9);
    insertNamed(dataClass::cityArray, 0, 12);
    // The orders of LA to BARCELONA: the first 84 orders of the live rows, without bagNum.
    SeedGeneration older = dataClass::orderArray;
    older.columns.pop_back();
    for (auto& row : older.rows) row.pop_back();
    std::size_t firstSix = 0;
    while (firstSix < older.rows.size() && older.value(firstSix, "custID").text().rfind("SYDNEY", 0) != 0)
        ++firstSix;
    insertNamed(older, 0, firstSix);
    exec(path, script + "COMMIT;");
}

}  // namespace

TEST(RebuildSteps, OldestFormIsBroughtForwardByEveryStepInOrder) {
    TempDir app, storage;
    writeOldestForm(dbIn(app));
    ASSERT_EQ(scalar(dbIn(app), "SELECT COUNT(*) FROM orders"), "216");

    withConnection(app, storage, [](sqlconnect& s) { s.handleInsertQuery(); });
    const std::vector<std::pair<const char*, const char*>> afterFirst = {
        {"SELECT COUNT(ID) FROM canvas WHERE state = 'lock'", "90"},
        {"SELECT COUNT(*) FROM items", "11"},
        {"SELECT COUNT(ID) FROM colors", "80"},
        {"SELECT COUNT(ID) || '/' || MAX(ID) FROM accessories", "40/40"},
        {"SELECT COUNT(ID) FROM patterns", "40"},
        {"SELECT COUNT(ID) FROM prints", "42"},
        {"SELECT COUNT(ID) FROM textures", "40"},
        {"SELECT COUNT(*) FROM city", "12"},
        {"SELECT group_concat(custNum) = group_concat(rowid) FROM customers", "1"},
        {"SELECT COUNT(*) FROM customers", "84"},
        {"SELECT COUNT(*) FROM orders", "421"},  // 216 rows of the first six cities and 205 appended
        {"SELECT custID || ' ' || orderID FROM orders WHERE ID = 217", "SYDNEY1 ord1"},
        {"SELECT COUNT(*) FROM orders WHERE itemType IN ('bag', 'shoes') AND ID > 216", "0"},
    };
    for (const auto& [sql, want] : afterFirst) EXPECT_EQ(scalar(dbIn(storage), sql), want) << sql;

    withConnection(app, storage, [](sqlconnect& s) {
        s.handleInsertQueryforV4();
        s.handleInsertQueryforV6();
        s.updateOrders();
        s.handleOrderUpdateForV1_9();
        s.handleOrderUpdateForV_2_0();
    });
    expectSameTables(dbIn(storage), dbIn(packagedAppFolder()));
}

TEST(RebuildSteps, AStepThatCannotCommitLeavesTheTablesAsTheyWere) {
    TempDir storage;
    { sqlconnect first("modivane.db", packagedAppFolder().str(), storage.str()); }
    // Another reader holds the file while the step runs, so its commit cannot get the write lock.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dbIn(storage).c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM canvas;", nullptr, nullptr, nullptr);
    {
        sqlconnect sql("modivane.db", packagedAppFolder().str(), storage.str());
        sql.handleOrderUpdateForV1_9();
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
        // The step was rolled back as a whole, and the connection is not left inside it.
        sql.selectTable("SELECT COUNT(ID) FROM canvas");
        EXPECT_EQ(sql.getResult(), "237");
        sql.updateTable("UPDATE city SET money = 5 WHERE ID = 'LA'");
    }
    EXPECT_EQ(scalar(dbIn(storage), "SELECT COUNT(ID) FROM canvas"), "237");
    EXPECT_EQ(scalar(dbIn(storage), "SELECT COUNT(ID) FROM prints"), "83");
    EXPECT_EQ(scalar(dbIn(storage), "SELECT money FROM city WHERE ID = 'LA'"), "5");
}
