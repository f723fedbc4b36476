/*
 * Drives sqlconnect with real SQL and checks two things it keeps between calls: the text that
 * getResult returns and the outcome of the last statement. The tests on a plain Connection each
 * work on a private copy of the packaged database, so their writes never meet; two others pass
 * their own application folder to test what happens at start. Later tests cover the key-by-key
 * stores and the last good copy, which is read through a separate SQLite handle. Several expected
 * numbers, such as 424 orders, rest on the packaged content and change with it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StateTestSupport.h"
#include "state/sqlconnect.h"

using namespace statetest;

namespace {

// A connection on a fresh working copy of the packaged database.
struct Connection {
    // Must stay declared before sql: members are built in this order and destroyed in reverse, so
    // the folder exists when its path is passed on and is removed only after the connection has
    // gone.
    TempDir storage;
    sqlconnect sql{"modivane.db", packagedAppFolder().str(), storage.str()};
};

struct ResultCase {
    const char* name;
    const char* statement;
    std::vector<SqlValue> values;
    // No value and the empty text are different results. MAX over nothing still yields one row
    // holding NULL, so std::nullopt is expected with outcome row; a plain SELECT without a match
    // yields no row at all, so "" is expected with noRows.
    std::optional<std::string> expected;  // the text result after the statement
    StatementOutcome outcome;
};

}  // namespace

// Each statement runs after a query that left "previous"; the table gives what getResult then holds.
TEST(SqlConnect, TextResultRule) {
    // The whole reals guard against exponents and narrow integers: 1.5 * 8000000 must read
    // "12000000", not 1.2e+07, and -3.0 * 1000000000 is beyond a 32-bit integer yet must keep all
    // its digits.
    const std::vector<ResultCase> cases = {
        {"last column of the last row",
         "SELECT ID, hint FROM orders WHERE custID = ? AND orderID = ?",
         {"LA7", "ord2"},
         "floral",
         StatementOutcome::row},
        {"integer in plain decimal",
         "SELECT hearts FROM city WHERE ID = ?",
         {"NEWYORK"},
         "84",
         StatementOutcome::row},
        {"negative integer", "SELECT -hearts FROM city WHERE ID = ?", {"LA"}, "-7", StatementOutcome::row},
        {"real in shortest form", "SELECT 7.5", {}, "7.5", StatementOutcome::row},
        {"whole real", "SELECT 3.0 * ?", {2}, "6", StatementOutcome::row},
        {"large whole real in plain digits", "SELECT 1.5 * ?", {8000000}, "12000000", StatementOutcome::row},
        {"negative real in plain digits",
         "SELECT -3.0 * ?",
         {1000000000},
         "-3000000000",
         StatementOutcome::row},
        {"no rows gives the empty text",
         "SELECT label FROM canvas WHERE ID = ?",
         {238},
         "",
         StatementOutcome::noRows},
        {"COUNT of nothing",
         "SELECT COUNT(ID) FROM orders WHERE custID = ?",
         {"NOBODY"},
         "0",
         StatementOutcome::row},
        {"MAX of nothing is absent",
         "SELECT MAX(hearts) FROM orders WHERE custID = ?",
         {"NOBODY"},
         std::nullopt,
         StatementOutcome::row},
        {"failing statement keeps the previous value",
         "SELECT nosuchcolumn FROM orders",
         {},
         "previous",
         StatementOutcome::failed},
        {"missing table keeps the previous value",
         "SELECT x FROM nosuchtable",
         {},
         "previous",
         StatementOutcome::failed},
        {"too few values fail",
         "SELECT label FROM canvas WHERE ID = ? AND type = ?",
         {1},
         "previous",
         StatementOutcome::failed},
        {"too many values fail",
         "SELECT label FROM canvas WHERE ID = ?",
         {1, 2},
         "previous",
         StatementOutcome::failed},
        {"an update keeps the previous value",
         "UPDATE city SET money = ? WHERE ID = ?",
         {5, "LA"},
         "previous",
         StatementOutcome::done},
        {"a constraint failure keeps it too",
         "INSERT INTO items (ID, itemTime, price) VALUES (?, ?, ?)",
         {"dress", 1, 1},
         "previous",
         StatementOutcome::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case keeps the UPDATE in the table from changing what a later
        // case reads.
        Connection conn;
        conn.sql.selectTable("SELECT ?", {"previous"});
        // Without this starting value, the cases that expect "previous" would prove nothing, so a
        // mismatch ends the test here.
        ASSERT_EQ(conn.sql.getResult(), "previous");
        conn.sql.selectTable(c.statement, c.values);
        EXPECT_EQ(conn.sql.getResult(), c.expected);
        EXPECT_EQ(conn.sql.lastOutcome(), c.outcome);
    }
}

TEST(SqlConnect, BoundTextStaysAValue) {
    Connection conn;
    // Pasted into the SQL text, the single quote would close a literal and the dashes would
    // comment out the rest. As a bound value it has to come back character for character.
    const std::string hostile = "x'); DROP TABLE orders; --\"";
    conn.sql.updateTable("UPDATE orders SET output = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
                         {hostile, "LA1", "ord1", "item1"});
    conn.sql.selectTable("SELECT output FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                         {"LA1", "ord1", "item1"});
    EXPECT_EQ(conn.sql.getResult(), hostile);
    // The same text used as a search key matches no customer, and the full count below shows that
    // the table is still there with its rows.
    conn.sql.selectTable("SELECT COUNT(ID) FROM orders WHERE custID = ?", {hostile});
    EXPECT_EQ(conn.sql.getResult(), "0");
    conn.sql.selectTable("SELECT COUNT(*) FROM orders");
    EXPECT_EQ(conn.sql.getResult(), "424");
}

TEST(SqlConnect, OneStatementPerCall) {
    Connection conn;
    conn.sql.updateTable("UPDATE city SET money = 1; UPDATE city SET money = 2");
    EXPECT_EQ(conn.sql.lastOutcome(), StatementOutcome::failed);
    // Shows that not even the first of the two statements ran: with 12 cities the sum would be 12
    // after the first and 24 after both.
    conn.sql.selectTable("SELECT SUM(money) FROM city");
    EXPECT_EQ(conn.sql.getResult(), "0");
    // A closing semicolon and trailing blanks do not count as a second statement. The update runs,
    // and 12 cities at 3 give 36.
    conn.sql.updateTable("UPDATE city SET money = 3;  ");
    conn.sql.selectTable("SELECT SUM(money) FROM city");
    EXPECT_EQ(conn.sql.getResult(), "36");
}

TEST(SqlConnect, ResultSurvivesLaterStatementsAndCloseConnection) {
    Connection conn;
    conn.sql.selectTable("SELECT status FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                         {"PARIS2", "ord1", "item2"});
    conn.sql.updateTable("UPDATE orders SET status = ? WHERE custID = ?", {"ready", "PARIS2"});
    conn.sql.insertTable("INSERT INTO city (ID, hearts, money) VALUES (?, ?, ?)", {"MARS", 1, 0});
    // Still the value read before the update, since neither the UPDATE nor the INSERT replaces the
    // text result.
    EXPECT_EQ(conn.sql.getResult(), "start");
    conn.sql.closeConnection();
    // A statement after closeConnection is still served, and it finds the update made before the
    // close.
    conn.sql.selectTable("SELECT status FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                         {"PARIS2", "ord1", "item2"});
    EXPECT_EQ(conn.sql.getResult(), "ready");
}

TEST(SqlConnect, FirstStartCopiesSecondStartKeepsTheWorkingFile) {
    TempDir app, storage;
    // Uses an application folder of its own because the packaged file is altered below; the shared
    // one must stay as it is for other tests.
    fs::copy_file(packagedAppFolder().path() / "modivane.db", app.path() / "modivane.db");
    {
        sqlconnect first("modivane.db", app.str(), storage.str());
        ASSERT_TRUE(first.isOpen());
        EXPECT_EQ(first.workingPath(), (storage.path() / "modivane.db").string());
        first.updateTable("UPDATE city SET money = ? WHERE ID = ?", {900, "PARIS"});
    }
    EXPECT_FALSE(fs::exists(storage.path() / "modivane.db.part"));
    // A newer packaged file is ignored once the working copy exists.
    exec((app.path() / "modivane.db").string(), "UPDATE city SET money = 1");
    sqlconnect second("modivane.db", app.str(), storage.str());
    second.selectTable("SELECT money FROM city WHERE ID = ?", {"PARIS"});
    EXPECT_EQ(second.getResult(), "900");
    // LA tells the two files apart: 0 comes from the kept working copy, while the altered packaged
    // file would give 1.
    second.selectTable("SELECT money FROM city WHERE ID = ?", {"LA"});
    EXPECT_EQ(second.getResult(), "0");
}

TEST(SqlConnect, NoPackagedFileLeavesNoWorkingFileAndEveryStatementFails) {
    TempDir app, storage;
    // SQLite itself opens a zero-length file as a valid empty database, so this case has to be
    // refused explicitly.
    std::ofstream(app.path() / "empty.db").close();  // an empty packaged file is no database either
    for (const char* name : {"missing.db", "empty.db"}) {
        SCOPED_TRACE(name);
        sqlconnect sql(name, app.str(), storage.str());
        EXPECT_FALSE(sql.isOpen());
        sql.selectTable("SELECT 1");
        EXPECT_EQ(sql.getResult(), std::nullopt);
        EXPECT_EQ(sql.lastOutcome(), StatementOutcome::failed);
        // A file left here would pass for an existing working copy at the next start, and the
        // packaged one would then be ignored.
        EXPECT_FALSE(fs::exists(storage.path() / name));
        EXPECT_FALSE(fs::exists(storage.path() / (std::string(name) + ".part")));
    }
}

TEST(SqlConnect, RowsComeInRowOrderWithinAnOrder) {
    Connection conn;
    // The hints of an order are read "by order" from its last garment row; an order's rows are the
    // same, so the value does not depend on which row the engine returns last. The item is also last.
    conn.sql.selectTable("SELECT itemID FROM orders WHERE custID = ? AND orderID = ?", {"BERLIN1", "ord2"});
    EXPECT_EQ(conn.sql.getResult(), "item4");
    conn.sql.selectTable("SELECT orderID FROM orders WHERE custID = ?", {"BERLIN1"});
    EXPECT_EQ(conn.sql.getResult(), "ord2");
    conn.sql.selectTable("SELECT custID FROM orders WHERE itemID = ?", {"item1"});
    EXPECT_EQ(conn.sql.getResult(), "NEWYORK7");
}

// The saved game's stores key by key: every value kind comes back, an erased key is gone, a row
// that no longer decodes reads as a key never written, and the text result is left alone.
TEST(SqlConnect, StoresKeyByKey) {
    Connection conn;
    sqlconnect& sql = conn.sql;
    ASSERT_FALSE(sql.hasStoreTable());
    ASSERT_TRUE(sql.createStoreTable());
    // Covers a number, a NaN, a nested list with a record, and a null, which is a stored value and
    // not an absent key.
    const platform::StoreRecord values = {{"n", platform::StoreValue(3)},
                                          {"r", platform::StoreValue(std::nan(""))},
                                          {"l", platform::StoreValue(platform::StoreValue::List{
                                                    true, "x", platform::StoreValue::Record{{"$k", 1}}})},
                                          {"gone", platform::StoreValue(nullptr)}};
    ASSERT_TRUE(sql.writeStore("S", values, {"n", "r", "l", "gone"}));
    // Leaves a known text result, so that the check after the next write shows whether the store's
    // own work disturbed it.
    sql.selectTable("SELECT 7");
    platform::StoreRecord fewer = values;
    fewer.erase("gone");
    // The last argument names the keys to bring up to date. "gone" is named but missing from the
    // values, so its row is erased; the other three are not named and stay as written.
    ASSERT_TRUE(sql.writeStore("S", fewer, {"gone"}));
    EXPECT_EQ(sql.getResult(), "7");
    auto back = sql.readStore("S");
    ASSERT_TRUE(back);
    // Passes only if StoreValue's comparison treats two NaNs as equal, which plain doubles do not.
    EXPECT_TRUE(platform::StoreValue(*back) == platform::StoreValue(fewer));
    EXPECT_TRUE(sql.readStore("other")->empty());

    // Damages a single row behind the store's back; "r" and "l" must still be read, hence the size
    // of 2.
    sql.updateTable("UPDATE savedStores SET value = '{not json' WHERE key = 'n'");
    back = sql.readStore("S");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count("n"), 0u);
    EXPECT_EQ(back->size(), 2u);
}

// The last good copy is a whole database of what was committed; when it cannot be renewed, the
// previous one stays as it was.
TEST(SqlConnect, TheLastGoodCopyIsWholeAndAFailedRenewalKeepsThePreviousOne) {
    Connection conn;
    conn.sql.updateTable("UPDATE city SET money = ? WHERE ID = ?", {900, "PARIS"});
    ASSERT_TRUE(conn.sql.saveLastGoodCopy());
    const std::string copy = conn.sql.lastGoodPath();
    EXPECT_EQ(scalar(copy, "SELECT money FROM city WHERE ID = 'PARIS'"), "900");
    EXPECT_EQ(scalar(copy, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(scalar(copy, "SELECT COUNT(*) FROM orders"), "424");
    EXPECT_FALSE(fs::exists(copy + ".part"));

    // Makes the live database differ from the copy, so a renewal that went through would show 1
    // instead of 900.
    conn.sql.updateTable("UPDATE city SET money = ? WHERE ID = ?", {1, "PARIS"});
    // A folder with something inside can neither be opened as a database file nor be cleared away
    // by a plain remove.
    fs::create_directories(copy + ".part/in-the-way");  // the temporary name cannot be a database
    EXPECT_FALSE(conn.sql.saveLastGoodCopy());
    EXPECT_EQ(scalar(copy, "SELECT money FROM city WHERE ID = 'PARIS'"), "900");
}
