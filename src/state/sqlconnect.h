#pragma once
// sqlconnect: the game's only way into its local database. At construction it puts the working copy of
// the packaged database in app storage (first run) and opens it; then it runs one statement at a time,
// synchronously, with bound values, and keeps one text result: the last column of the last row of the
// latest query that completed. Failures are never reported to the caller and leave the previous result in
// place, which callers rely on; a failure that comes from the file rather than the statement (busy,
// read-only, disk full, damaged) is logged at warn level. DocumentClass holds the one instance in
// sqlConn; the rebuild steps that bring older databases forward are called by the version-upgrade ladder.
//
// At construction the working copy is checked (header, quick integrity check, the orders table). A
// damaged copy is set aside as modivane.db.corrupt-<time> and a fresh one made from the packaged file;
// the coins the old copy still shows spent on garments in production or ready are recorded as owed,
// as the order reset records them, so the next load pays them. When no usable database can be had,
// usable() is false: the shell tells the player instead of playing on without one.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;
struct SeedGeneration;

// How the latest statement ended, for code that must tell "no row" from a value (getResult cannot).
enum class StatementOutcome {
    none,    // nothing run yet
    failed,  // the statement failed; the text result was left as it was
    done,    // a statement without result columns completed
    noRows,  // a query completed without rows (the text result is now the empty text)
    row,     // a query returned at least one row (the text result holds its value, or is absent for NULL)
};

class sqlconnect {
  public:
    // dbName: the file name in both folders; appFolder: the read-only application folder holding the
    // packaged file; storageFolder: the app-storage folder holding the working copy.
    sqlconnect(std::string dbName, std::string appFolder, std::string storageFolder);
    ~sqlconnect();
    sqlconnect(const sqlconnect&) = delete;
    sqlconnect& operator=(const sqlconnect&) = delete;

    // The five runners. They behave alike; the name tells the kind of statement each is used for.
    void createTable(std::string_view statement, const std::vector<SqlValue>& values = {});
    void insertTable(std::string_view statement, const std::vector<SqlValue>& values = {});
    void deleteTable(std::string_view statement, const std::vector<SqlValue>& values = {});
    void selectTable(std::string_view statement, const std::vector<SqlValue>& values = {});
    void updateTable(std::string_view statement, const std::vector<SqlValue>& values = {});

    // The text result; absent when the value read was NULL (or before any query completed).
    std::optional<std::string> getResult() const { return result_; }
    StatementOutcome lastOutcome() const { return outcome_; }

    // Kept for the callers that bracket their queries with them; the connection stays open throughout.
    void openConnection() {}
    void closeConnection() {}

    bool isOpen() const { return db_ != nullptr; }
    // Whether the game has a database to play with: open, and its statements can change it.
    bool usable() const { return db_ != nullptr && !readOnly_; }
    bool readOnly() const { return readOnly_; }
    // Whether the working copy was found damaged at this start and replaced by a fresh copy.
    bool replacedDamagedCopy() const { return replacedDamaged_; }
    const std::string& workingPath() const { return workingPath_; }
    // The engine's handle, for tests that make the file misbehave (a refused commit).
    sqlite3* nativeHandle() const { return db_; }

    // How long a statement waits for another program's lock on the file before it fails.
    static constexpr int kBusyTimeoutMs = 3000;

    // Rebuild steps for databases of earlier versions. Each runs its statements in one transaction
    // and returns whether that transaction committed (false: the database is as it was before). A
    // step made only of rebuilds whose tables already hold what it would leave commits nothing and
    // returns true.
    bool handleInsertQuery();
    bool handleInsertQueryforV4();
    bool handleInsertQueryforV6();
    bool updateOrders();
    bool handleOrderUpdateForV1_9();
    bool handleOrderUpdateForV_2_0();

  private:
    bool run(std::string_view statement, const std::vector<SqlValue>& values);
    sqlite3_stmt* prepared(std::string_view statement);
    void releaseStatements();
    void ensureIndexes();
    bool openWorking();
    void closeWorking();
    bool workingCopyHealthy(std::string& why, bool& locked);
    void replaceDamagedCopy(const std::string& packaged, const std::string& why);
    void reportFailure(int code, const char* what);
    bool exec(const char* statement);
    bool beginStep();
    bool endStep();
    void rebuild(const SeedGeneration& generation);
    // Whether every table already holds exactly what rebuild() would leave in it; checked without
    // writing to the file (false inside a caller's transaction, where it cannot check).
    bool alreadyRebuilt(std::initializer_list<const SeedGeneration*> generations);
    void append(const SeedGeneration& generation, std::size_t first = 0, std::size_t count = SIZE_MAX);

    sqlite3* db_ = nullptr;
    std::string workingPath_;
    std::optional<std::string> result_;
    StatementOutcome outcome_ = StatementOutcome::none;
    bool readOnly_ = false;
    bool replacedDamaged_ = false;
    bool noDatabaseReported_ = false;
    bool inStep_ = false;
    bool stepBroken_ = false;  // a file failure inside the running rebuild step: the rest is skipped
    bool waitingShortened_ = false;
    // Warnings given per kind of file failure; after a few, the rest go to the debug log.
    std::unordered_map<int, int> failuresReported_;
    // Prepared statements by text: the studio issues the same few queries hundreds of times per screen.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};
