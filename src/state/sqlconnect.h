#pragma once
// sqlconnect: the game's only way into its local database. At construction it puts the working copy of
// the packaged database in app storage (first run) and opens it; then it runs one statement at a time,
// synchronously, with bound values, and keeps one text result: the last column of the last row of the
// latest query that completed. Failures are never reported to the caller and leave the previous result in
// place, which callers rely on; a failure that comes from the file rather than the statement (busy,
// read-only, disk full, damaged) is logged at warn level. DocumentClass holds the one instance in
// sqlConn; the rebuild steps that bring older databases forward are called by the version-upgrade ladder.
//
// The working database is the only copy of the saved game: the order rows and, in table savedStores,
// the two stores of the saved game (SavedStores.h). It runs in WAL mode, so a commit is one append to
// the log and a process killed anywhere leaves every committed transaction and nothing of the others.
// Statements between begin() and commit() are one transaction (a game action's, GameAction.h); a
// durable commit reaches the disk before it returns, the others with the next durable one.
//
// At construction the working copy is checked: its header, a quick integrity check, and the schema
// (every table and column the game reads). A damaged copy is set aside as
// modivane.db.corrupt-<time> (with its log) and replaced by the last good copy, a consistent copy
// that saveLastGoodCopy() takes after every start that loaded cleanly; only when there is no good
// copy does a fresh one come from the packaged file, and the warning says what was lost. When no
// usable database can be had (none at all, read-only, or held by another program past the busy
// timeout), usable() is false and problem() says why: the game stops instead of playing on without
// one.
//
// Index: opening and checking; the runners; transactions; the saved game's stores; the rebuild steps.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/storage/Store.h"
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
    // Whether the game has a database to play with: open, its statements can change it, and no other
    // program holds it.
    bool usable() const { return db_ != nullptr && !readOnly_ && !locked_; }
    bool readOnly() const { return readOnly_; }
    // Why the database is not usable, for the player ("" when it is).
    const std::string& problem() const { return problem_; }
    // Whether the working copy was found damaged at this start and replaced (by the last good copy or,
    // when there was none, by a fresh copy of the packaged file).
    bool replacedDamagedCopy() const { return replacedDamaged_; }
    bool restoredLastGoodCopy() const { return restoredLastGood_; }
    const std::string& workingPath() const { return workingPath_; }
    std::string lastGoodPath() const { return workingPath_ + ".last-good"; }
    // The engine's handle, for tests that make the file misbehave (a refused commit).
    sqlite3* nativeHandle() const { return db_; }

    // How long a statement waits for another program's lock on the file before it fails.
    static constexpr int kBusyTimeoutMs = 3000;

    // ---- Transactions
    // begin() opens a transaction, or joins the one open (they nest by depth). A failure of the file
    // inside it (busy past the timeout, disk full, read-only, I/O) breaks it: its remaining statements
    // are skipped and its end rolls back. A statement that fails for itself (a missing table, a
    // duplicate key) fails alone, as outside a transaction.
    // durable (for the outermost): its commit is on the disk before it returns (a game action);
    // otherwise it gets there with the next durable commit or checkpoint, and a process killed in
    // between still keeps it (only a power cut may lose it, never half of it).
    bool begin(bool durable = false);
    // Ends one level; the outermost commits and says whether it did (false: rolled back, the database
    // is as it was at begin()).
    bool commit();
    // Ends one level; the outermost rolls back, an inner one breaks the transaction.
    void rollback();
    bool inTransaction() const { return depth_ > 0; }
    bool transactionBroken() const { return depth_ > 0 && broken_; }

    // ---- The saved game's stores (table savedStores)
    bool hasStoreTable();
    // Inside the open transaction (or one of its own).
    bool createStoreTable();
    // The store's keys and values; nothing when it cannot be read. A value that does not decode is
    // left out with a warning, as a key never written.
    std::optional<platform::StoreRecord> readStore(std::string_view store);
    // The changed keys of the store: set where values has them, removed where not. Inside the open
    // transaction, or in one of its own.
    bool writeStore(std::string_view store, const platform::StoreRecord& values,
                    const platform::StoreKeys& changed);

    // ---- The last good copy
    // A consistent copy of the working database (the engine's backup, safe while it is open), written
    // under a temporary name, synced, and renamed over the previous copy only once complete; on any
    // failure the previous copy stays. The start takes it once the saved game has loaded cleanly.
    bool saveLastGoodCopy();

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
    bool workingCopyHealthy(std::string& why, bool& locked, bool& unreadable);
    bool schemaComplete(std::string& why);
    void replaceDamagedCopy(const std::string& packaged, const std::string& why);
    bool putInPlace(const std::string& from, std::string& why);
    void refuseLocked(const std::string& why);
    void reportFailure(int code, const char* what);
    bool exec(const char* statement);
    void endDurable();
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
    bool locked_ = false;
    std::string problem_;
    bool replacedDamaged_ = false;
    bool restoredLastGood_ = false;
    bool noDatabaseReported_ = false;
    int depth_ = 0;
    bool durable_ = false;
    bool broken_ = false;  // a file failure inside the open transaction: the rest is skipped
    bool waitingShortened_ = false;
    // Warnings given per kind of file failure; after a few, the rest go to the debug log.
    std::unordered_map<int, int> failuresReported_;
    // Prepared statements by text: the studio issues the same few queries hundreds of times per screen.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};
