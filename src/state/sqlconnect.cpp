// sqlconnect (sqlconnect.h): the working copy of the database, its checks at start and its last good
// copy, the statements and transactions the game runs on it, the saved game's stores in it, and the
// rebuild steps of older databases.
//
// Index
//   [SECTION] Files and failure kinds
//   [SECTION] Values and binding
//   [SECTION] Opening and checking
//   [SECTION] Failure reports
//   [SECTION] Statements
//   [SECTION] Transactions
//   [SECTION] The saved game's stores
//   [SECTION] The last good copy
//   [SECTION] Rebuild steps
#include "state/sqlconnect.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/StoreCodec.h"
#include "state/dataClass.h"

namespace fs = std::filesystem;

namespace {

//-------------------------------------------------------------------------------------------------
// [SECTION] Files and failure kinds
//-------------------------------------------------------------------------------------------------

constexpr std::size_t kStatementCacheLimit = 256;

bool readWholeFile(const fs::path& path, std::string& out) {
    auto bytes = platform::fileio::readAll(path.string(), platform::FileKind::Database);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

// Failures that come from the file or the machine, not from the statement: these the player's data
// depends on, so they are warnings (a drop of a missing table, which the rebuild steps expect, is not).
bool fileFailure(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
            return true;
        default:
            return false;
    }
}

constexpr int kWarningsPerKind = 3;

// An SQLite file starts with this header; an empty or overwritten file does not.
bool hasDatabaseHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The working copy must never exist half-written: a start interrupted during the copy would otherwise
// leave a file that later starts take for the database. So the copy goes to a temporary name, reaches
// the disk, and only then takes the real name.
bool copyIntoPlace(const fs::path& from, const fs::path& to) {
    std::string bytes;
    if (!readWholeFile(from, bytes) || bytes.empty()) {
        platform::logWarn("sqlconnect: no packaged database at ", from.string());
        return false;
    }
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::path temp = to;
    temp += ".part";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        platform::logWarn("sqlconnect: cannot write ", temp.string(), ": ", std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        fs::rename(temp, to, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        platform::logWarn("sqlconnect: copying the packaged database to ", to.string(), " failed");
        return false;
    }
    int dir = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The files the engine keeps beside a database: its log, its log's index, its rollback journal.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

void removeCompanions(const std::string& path) {
    for (const char* suffix : kCompanions) ::unlink((path + suffix).c_str());
}

// The companions of a database set aside go with it: "modivane.db-wal" beside
// "modivane.db.corrupt-<time>" becomes "modivane.db-wal.corrupt-<time>", so the copies of each kind
// are kept by their own count.
void setCompanionsAside(const std::string& path, const std::string& aside) {
    const std::string mark =
        aside.compare(0, path.size(), path) == 0 ? aside.substr(path.size()) : ".corrupt";
    for (const char* suffix : kCompanions) {
        const std::string companion = path + suffix;
        if (::access(companion.c_str(), F_OK) == 0) ::rename(companion.c_str(), (companion + mark).c_str());
    }
}

constexpr const char* kStoreTableDeclaration =
    "CREATE TABLE savedStores (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY "
    "(store, key))";

//-------------------------------------------------------------------------------------------------
// [SECTION] Values and binding
//-------------------------------------------------------------------------------------------------

// The shortest digits that read back as the same real, written out in plain decimal ("12000000", not
// "1.2e+07", which a reader of whole numbers would take for 1); only very large or very small
// magnitudes keep an exponent.
std::string realText(double d) {
    if (d == 0) return "0";
    char buf[64];
    const double m = std::fabs(d);
    const bool plain = m >= 1e-6 && m < 1e21;
    auto res = plain ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed)
                     : std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

std::optional<std::string> columnText(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(st, col));
        case SQLITE_FLOAT:
            return realText(sqlite3_column_double(st, col));
        default: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
            int n = sqlite3_column_bytes(st, col);
            return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
        }
    }
}

bool onlySeparators(const char* tail) {
    for (; tail && *tail; ++tail) {
        char c = *tail;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ';') return false;
    }
    return true;
}

bool bindValue(sqlite3_stmt* st, int index, const SqlValue& v) {
    int rc;
    if (v.isNull()) {
        rc = sqlite3_bind_null(st, index);
    } else if (v.isInteger()) {
        rc = sqlite3_bind_int64(st, index, v.integer());
    } else if (v.isReal()) {
        rc = sqlite3_bind_double(st, index, v.real());
    } else {
        const std::string& t = v.text();
        rc = sqlite3_bind_text64(st, index, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return rc == SQLITE_OK;
}

}  // namespace

//-------------------------------------------------------------------------------------------------
// [SECTION] Opening and checking
//-------------------------------------------------------------------------------------------------

sqlconnect::sqlconnect(std::string dbName, std::string appFolder, std::string storageFolder) {
    const fs::path packaged = fs::path(appFolder) / dbName;
    const fs::path working = fs::path(storageFolder) / dbName;
    workingPath_ = working.string();
    struct stat st {};
    if (::lstat(workingPath_.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            problem_ = "cannot look at " + workingPath_ + ": " + std::strerror(errno);
            platform::logWarn("sqlconnect: ", problem_, "; playing without a database");
            return;
        }
        // A log without its database belongs to nothing the game can still read.
        removeCompanions(workingPath_);
        if (!copyIntoPlace(packaged, working)) {
            problem_ = "no working database could be made from " + packaged.string();
            platform::logWarn("sqlconnect: no working database; playing without a database");
            return;
        }
    } else if (::stat(workingPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        replaceDamagedCopy(packaged.string(), "is not a regular file");
        return;
    } else if (::access(workingPath_.c_str(), R_OK) != 0) {
        // Not damaged, only out of reach now: left as it is for a later start.
        problem_ = "cannot read " + workingPath_ + ": " + std::strerror(errno);
        platform::logWarn("sqlconnect: ", problem_, "; playing without a database");
        return;
    } else if (!hasDatabaseHeader(working)) {
        replaceDamagedCopy(packaged.string(), "has no database header");
        return;
    }
    if (!openWorking() || readOnly_) return;
    std::string why;
    bool locked = false, unreadable = false;
    if (!workingCopyHealthy(why, locked, unreadable)) {
        if (locked) {
            refuseLocked(why);
            return;
        }
        if (unreadable) {
            problem_ = workingPath_ + " cannot be read now (" + why + ")";
            platform::logWarn("sqlconnect: ", problem_,
                              "; left as it is, and nothing is changed in this run");
            closeWorking();
            return;
        }
        closeWorking();
        replaceDamagedCopy(packaged.string(), why);
        return;
    }
    ensureIndexes();
}

void sqlconnect::refuseLocked(const std::string& why) {
    locked_ = true;
    problem_ = workingPath_ + " is in use by another program (" + why + ")";
    platform::logWarn("sqlconnect: ", problem_, "; waited ", kBusyTimeoutMs,
                      " ms; nothing is read or changed in this run");
}

bool sqlconnect::openWorking() {
    // Without the create flag: a working file that vanished is an error, never a new empty database.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(workingPath_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        problem_ = "cannot open " + workingPath_ + ": " + sqlite3_errstr(rc);
        platform::logWarn("sqlconnect: ", problem_, "; playing without a database");
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    // Another program holding the file (a backup tool, a second copy of the game) gets a few seconds
    // before a statement gives up, and a statement that still fails is reported.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The game is the only user of its working copy. Holding the file lock for the whole run spares
    // every statement the lock and unlock calls, which cost more than the look-ups themselves, keeps
    // the log's index in memory (no shared-memory file), and means no other program can take the
    // file from the game in the middle of a run.
    sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    if (readOnly_) {
        problem_ = workingPath_ + " is read-only";
        platform::logWarn("sqlconnect: ", problem_, "; nothing the game changes in it is kept");
    }
    return true;
}

void sqlconnect::closeWorking() {
    releaseStatements();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
    depth_ = 0;
    broken_ = false;
}

bool sqlconnect::workingCopyHealthy(std::string& why, bool& locked, bool& unreadable) {
    if (!readOnly_) {
        // The lock for the whole run, taken first (it writes nothing): a program holding the file
        // makes the start wait once, and one that opens it later waits in vain.
        const int rc = sqlite3_exec(db_, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
                locked = true;
                return false;
            }
        }
    }
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &st, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            verdict = text ? text : "";
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        const int kind = rc & 0xff;
        locked = kind == SQLITE_BUSY || kind == SQLITE_LOCKED;
        // Only what the file says is damage; a file that cannot be read now is left as it is.
        unreadable = !locked && kind != SQLITE_CORRUPT && kind != SQLITE_NOTADB;
        return false;
    }
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        return false;
    }
    if (!schemaComplete(why)) return false;
    if (!readOnly_) {
        // Only a healthy file is changed. A commit is one append to the log: a process killed at any
        // moment keeps every transaction that committed and nothing of the others. Only durable
        // commits (game actions) wait for the disk.
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        // After a checkpoint the log shrinks back, so a small disk is not held by an old log.
        sqlite3_exec(db_, "PRAGMA journal_size_limit = 1048576", nullptr, nullptr, nullptr);
    }
    return true;
}

namespace {

// The column names of a declaration "CREATE TABLE t (a TEXT, b INTEGER REFERENCES x (y), ...,
// PRIMARY KEY (a, b))"; table constraints name no column of their own.
std::vector<std::string> declaredColumns(const std::string& declaration) {
    std::vector<std::string> out;
    std::size_t open = declaration.find('(');
    if (open == std::string::npos) return out;
    int depth = 0;
    std::string part;
    auto take = [&] {
        std::size_t b = part.find_first_not_of(" \t\n");
        if (b != std::string::npos) {
            const std::string word = part.substr(b, part.find_first_of(" \t\n", b) - b);
            if (word != "PRIMARY" && word != "UNIQUE" && word != "CHECK" && word != "FOREIGN" &&
                word != "CONSTRAINT")
                out.push_back(word);
        }
        part.clear();
    };
    for (std::size_t i = open + 1; i < declaration.size(); ++i) {
        const char c = declaration[i];
        if (c == '(') ++depth;
        if (c == ')' && depth-- == 0) break;
        if (c == ',' && depth == 0) {
            take();
            continue;
        }
        part += c;
    }
    take();
    return out;
}

}  // namespace

// Every table and column the game reads, as the current declarations name them, so a copy that lost
// one (a botched upgrade, an edited file) is taken for damaged rather than played with statements
// failing quietly. Older generations differ in two places the upgrade steps mend: orders before bags
// have no bagNum, and the oldest form has no colors table.
bool sqlconnect::schemaComplete(std::string& why) {
    auto columnsOf = [this](const std::string& table, bool& exists) {
        std::vector<std::string> names;
        sqlite3_stmt* st = nullptr;
        exists = false;
        const std::string q = "PRAGMA table_info(" + table + ")";
        if (sqlite3_prepare_v2(db_, q.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                exists = true;
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                names.emplace_back(name ? name : "");
            }
        }
        sqlite3_finalize(st);
        return names;
    };
    std::vector<std::pair<std::string, std::string>> tables;
    for (const std::string& t : dataClass::tableNames) tables.emplace_back(t, dataClass::declaration(t));
    tables.emplace_back("savedStores", kStoreTableDeclaration);
    for (const auto& [table, declaration] : tables) {
        bool exists = false;
        const std::vector<std::string> have = columnsOf(table, exists);
        if (!exists) {
            if (table == "colors" || table == "savedStores") continue;
            why = "has no " + table + " table";
            return false;
        }
        for (const std::string& column : declaredColumns(declaration)) {
            if (table == "orders" && column == "bagNum") continue;
            if (std::find(have.begin(), have.end(), column) == have.end()) {
                why = "has no column " + column + " in table " + table;
                return false;
            }
        }
    }
    return true;
}

bool sqlconnect::putInPlace(const std::string& from, std::string& why) {
    removeCompanions(workingPath_);
    if (!copyIntoPlace(from, workingPath_)) {
        why = "cannot copy " + from;
        return false;
    }
    if (!openWorking()) {
        why = problem_;
        return false;
    }
    bool locked = false, unreadable = false;
    if (readOnly_ || !workingCopyHealthy(why, locked, unreadable)) {
        if (readOnly_) why = problem_;
        closeWorking();
        return false;
    }
    return true;
}

void sqlconnect::replaceDamagedCopy(const std::string& packaged, const std::string& why) {
    auto aside = platform::fileio::moveAsideKept(workingPath_, ".corrupt");
    if (!aside) {
        problem_ = workingPath_ + " " + why + " and cannot be set aside (" + aside.error() + ")";
        platform::logWarn("sqlconnect: ", problem_, "; playing without a database");
        return;
    }
    // The log goes with the file it belongs to: replayed onto a restored copy it would damage it.
    setCompanionsAside(workingPath_, *aside);
    problem_.clear();
    std::string failed;
    const std::string lastGood = lastGoodPath();
    if (::access(lastGood.c_str(), F_OK) == 0) {
        if (putInPlace(lastGood, failed)) {
            replacedDamaged_ = restoredLastGood_ = true;
            ensureIndexes();
            platform::logWarn("sqlconnect: ", workingPath_, " ", why, "; kept aside as ", *aside,
                              " and replaced by the last good copy of the saved game (", lastGood,
                              "): what was played after that start is lost");
            return;
        }
        platform::logWarn("sqlconnect: the last good copy ", lastGood, " cannot be used either: ", failed);
    }
    if (!putInPlace(packaged, failed)) {
        problem_ = workingPath_ + " " + why + "; kept aside as " + *aside +
                   ", but no fresh copy could be made (" + failed + ")";
        platform::logWarn("sqlconnect: ", problem_, "; playing without a database");
        return;
    }
    replacedDamaged_ = true;
    ensureIndexes();
    platform::logWarn("sqlconnect: ", workingPath_, " ", why, "; kept aside as ", *aside,
                      " and, with no good copy to restore, replaced by the packaged database: the saved game "
                      "is lost (progress, wallet and orders start anew)");
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Failure reports
//-------------------------------------------------------------------------------------------------

void sqlconnect::reportFailure(int code, const char* what) {
    // A failed commit may have cleared the connection's own message by the time it is reported.
    const char* message =
        db_ && sqlite3_errcode(db_) != SQLITE_OK ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    if (!fileFailure(code)) {
        platform::logDebug("sqlconnect: ", what, ": ", message);
        return;
    }
    if (depth_ > 0) broken_ = true;
    if (db_ && ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) && !waitingShortened_) {
        // One statement waited the whole timeout: while the other program keeps its lock, the next ones
        // fail at once instead of each freezing the game for seconds.
        sqlite3_busy_timeout(db_, 0);
        waitingShortened_ = true;
    }
    int& given = failuresReported_[code & 0xff];
    if (given < kWarningsPerKind) {
        platform::logWarn(
            "sqlconnect: ", what, " in ", workingPath_, ": ", message,
            given + 1 == kWarningsPerKind ? " (further failures of this kind at debug level)" : "");
    } else {
        platform::logDebug("sqlconnect: ", what, ": ", message);
    }
    ++given;
}

bool sqlconnect::exec(const char* statement) {
    if (!db_) return false;
    int rc = sqlite3_exec(db_, statement, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) reportFailure(rc, statement);
    return rc == SQLITE_OK;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Statements
//-------------------------------------------------------------------------------------------------

sqlconnect::~sqlconnect() {
    closeWorking();
}

void sqlconnect::createTable(std::string_view statement, const std::vector<SqlValue>& values) {
    run(statement, values);
}
void sqlconnect::insertTable(std::string_view statement, const std::vector<SqlValue>& values) {
    run(statement, values);
}
void sqlconnect::deleteTable(std::string_view statement, const std::vector<SqlValue>& values) {
    run(statement, values);
}
void sqlconnect::selectTable(std::string_view statement, const std::vector<SqlValue>& values) {
    run(statement, values);
}
void sqlconnect::updateTable(std::string_view statement, const std::vector<SqlValue>& values) {
    run(statement, values);
}

sqlite3_stmt* sqlconnect::prepared(std::string_view statement) {
    std::string key(statement);
    auto it = statements_.find(key);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &st, &tail);
    if (rc != SQLITE_OK || st == nullptr) {
        reportFailure(rc == SQLITE_OK ? SQLITE_ERROR : sqlite3_extended_errcode(db_),
                      "cannot prepare statement");
        sqlite3_finalize(st);
        return nullptr;
    }
    // One statement per call: anything after the first would silently not run.
    if (!onlySeparators(tail)) {
        platform::logDebug("sqlconnect: more than one statement in one call");
        sqlite3_finalize(st);
        return nullptr;
    }
    if (statements_.size() >= kStatementCacheLimit) releaseStatements();
    statements_.emplace(std::move(key), st);
    return st;
}

void sqlconnect::releaseStatements() {
    for (auto& [text, st] : statements_) sqlite3_finalize(st);
    statements_.clear();
}

bool sqlconnect::run(std::string_view statement, const std::vector<SqlValue>& values) {
    outcome_ = StatementOutcome::failed;
    if (depth_ > 0 && broken_) return false;
    if (!db_) {
        if (!noDatabaseReported_) platform::logWarn("sqlconnect: no usable database; statements are skipped");
        noDatabaseReported_ = true;
        platform::logDebug("sqlconnect: no database; statement skipped");
        return false;
    }
    sqlite3_stmt* st = prepared(statement);
    if (!st) return false;
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    } reset{st};

    if (sqlite3_bind_parameter_count(st) != static_cast<int>(values.size())) {
        platform::logDebug("sqlconnect: statement takes ", sqlite3_bind_parameter_count(st),
                           " values, given ", values.size());
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!bindValue(st, static_cast<int>(i + 1), values[i])) {
            platform::logDebug("sqlconnect: cannot bind value ", i + 1);
            return false;
        }
    }
    const int columns = sqlite3_column_count(st);
    bool sawRow = false;
    std::optional<std::string> last;
    for (;;) {
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            if (columns > 0) last = columnText(st, columns - 1);
            sawRow = true;
            continue;
        }
        if (rc == SQLITE_DONE) break;
        reportFailure(sqlite3_extended_errcode(db_), "statement failed");
        return false;
    }
    if (waitingShortened_ && !sqlite3_stmt_readonly(st)) {
        // A write went through: the lock is gone, later ones may wait again.
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        waitingShortened_ = false;
    }
    if (columns == 0) {
        outcome_ = StatementOutcome::done;
    } else if (sawRow) {
        result_ = std::move(last);
        outcome_ = StatementOutcome::row;
    } else {
        result_ = std::string();
        outcome_ = StatementOutcome::noRows;
    }
    return true;
}

void sqlconnect::ensureIndexes() {
    // The career finds order rows by customer, order and item, hundreds of times per screen.
    char* err = nullptr;
    if (sqlite3_exec(db_, dataClass::ordersIndex.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        platform::logDebug("sqlconnect: no order index: ", err ? err : "");
    }
    sqlite3_free(err);
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Transactions
//-------------------------------------------------------------------------------------------------

bool sqlconnect::begin(bool durable) {
    if (!db_) {
        if (!noDatabaseReported_) platform::logWarn("sqlconnect: no usable database; statements are skipped");
        noDatabaseReported_ = true;
        return false;
    }
    if (depth_ > 0) {
        ++depth_;
        return !broken_;
    }
    broken_ = false;
    // The engine takes the setting when a transaction begins: a durable one syncs the log at its
    // commit (which also carries every commit before it to the disk).
    durable_ = durable;
    if (durable_) sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (!exec("BEGIN")) {
        endDurable();
        return false;
    }
    depth_ = 1;
    return true;
}

void sqlconnect::endDurable() {
    if (durable_) sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    durable_ = false;
}

bool sqlconnect::commit() {
    if (!db_ || depth_ == 0) return false;
    if (--depth_ > 0) return !broken_;
    if (broken_) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        broken_ = false;
        endDurable();
        return false;
    }
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    endDurable();
    if (rc != SQLITE_OK) {
        const int ext = sqlite3_extended_errcode(db_);
        reportFailure(ext != SQLITE_OK ? ext : rc, "commit failed");
        // A refused commit may leave the transaction open (a busy lock); it must not stay open.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        broken_ = false;
        return false;
    }
    return true;
}

void sqlconnect::rollback() {
    if (!db_ || depth_ == 0) return;
    if (--depth_ > 0) {
        broken_ = true;
        return;
    }
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    broken_ = false;
    endDurable();
}

//-------------------------------------------------------------------------------------------------
// [SECTION] The saved game's stores
//-------------------------------------------------------------------------------------------------

bool sqlconnect::hasStoreTable() {
    if (!db_) return false;
    sqlite3_stmt* st =
        prepared("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'savedStores'");
    if (!st) return false;
    const bool has = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 1;
    sqlite3_reset(st);
    return has;
}

bool sqlconnect::createStoreTable() {
    return exec(kStoreTableDeclaration);
}

std::optional<platform::StoreRecord> sqlconnect::readStore(std::string_view store) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* st = prepared("SELECT key, value FROM savedStores WHERE store = ?");
    if (!st) return std::nullopt;
    sqlite3_bind_text64(st, 1, store.data(), store.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    platform::StoreRecord out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* text = static_cast<const char*>(sqlite3_column_blob(st, 1));
        const std::string_view value(text ? text : "", std::size_t(sqlite3_column_bytes(st, 1)));
        auto decoded = platform::decodeStoreValue(value);
        if (!decoded) {
            platform::logWarn("saved game: store '", store, "' key '", key ? key : "", "' is damaged (",
                              decoded.error(), "); read as never written");
            continue;
        }
        out.insert_or_assign(std::string(key ? key : ""), std::move(*decoded));
    }
    if (rc != SQLITE_DONE) reportFailure(sqlite3_extended_errcode(db_), "reading a store failed");
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) return std::nullopt;
    return out;
}

bool sqlconnect::writeStore(std::string_view store, const platform::StoreRecord& values,
                            const platform::StoreKeys& changed) {
    if (changed.empty()) return true;
    if (!begin()) return false;
    for (const std::string& key : changed) {
        auto it = values.find(key);
        if (it == values.end()) {
            run("DELETE FROM savedStores WHERE store = ? AND key = ?", {std::string(store), key});
            continue;
        }
        auto text = platform::encodeStoreValue(it->second);
        if (!text) {
            platform::logWarn("saved game: store '", store, "' key '", key,
                              "' cannot be written: ", text.error());
            continue;
        }
        run("INSERT OR REPLACE INTO savedStores (store, key, value) VALUES (?, ?, ?)",
            {std::string(store), key, std::move(*text)});
    }
    return commit();
}

//-------------------------------------------------------------------------------------------------
// [SECTION] The last good copy
//-------------------------------------------------------------------------------------------------

bool sqlconnect::saveLastGoodCopy() {
    if (!usable()) return false;
    const std::string target = lastGoodPath();
    const std::string temp = target + ".part";
    ::unlink(temp.c_str());
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        // The copy takes its name only once complete, so it needs no journal of its own: one sync of
        // the finished file makes it durable.
        sqlite3_exec(copy, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(copy, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        ok = backup != nullptr;
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            ok = rc == SQLITE_DONE;
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        }
        if (!ok) rc = sqlite3_errcode(copy);
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    if (ok) {
        // The backup's own commit synced the file; the rename is synced with the folder.
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
        if (ok) {
            const std::string folder = fs::path(target).parent_path().string();
            int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        }
    }
    if (!ok) {
        ::unlink(temp.c_str());
        removeCompanions(temp);
        platform::logWarn("sqlconnect: the last good copy could not be renewed (", sqlite3_errstr(rc),
                          "); the previous one is kept");
    }
    return ok;
}

//-------------------------------------------------------------------------------------------------
// [SECTION] Rebuild steps
//-------------------------------------------------------------------------------------------------

// A rebuild step runs in one transaction (inside the saved game's load, the load's): an interrupted
// start cannot leave it half done, and a statement that fails (a drop of a missing table, a duplicate
// key) still fails alone. A step that cannot begin runs nothing; one that cannot commit is rolled
// back, and the ladder tries again at the next start.
bool sqlconnect::beginStep() {
    if (!db_) {
        platform::logWarn("sqlconnect: no usable database; rebuild step not run");
        return false;
    }
    return begin();
}

bool sqlconnect::endStep() {
    if (!db_) return false;
    const bool broken = transactionBroken();
    if (!commit()) {
        platform::logWarn("sqlconnect: rebuild step ",
                          broken ? "stopped by a failure of the file" : "not committed", "; rolled back");
        return false;
    }
    return true;
}

namespace {

// The one value of a query of one row and column, or nullopt.
std::optional<std::string> scalar(sqlite3* db, const std::string& query, const std::string& arg = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    if (!arg.empty()) sqlite3_bind_text(st, 1, arg.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> out;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return out;
}

// "CREATE TABLE t ..." / "INSERT INTO t ..." made to name the table in another schema.
std::optional<std::string> inSchema(const std::string& statement, const std::string& lead,
                                    const std::string& table, const std::string& schema) {
    const std::string was = lead + table + " ";
    if (statement.rfind(was, 0) != 0) return std::nullopt;
    return lead + schema + "." + table + " " + statement.substr(was.size());
}

constexpr const char* kExpected = "mdv_expected";

// Whether the main table holds what a rebuild from the generation leaves: the same declaration as
// the engine keeps it, no index or trigger of its own (a rebuild drops them), and the same rows
// under the same row numbers. The expected table is built in the attached database in memory.
bool tableAsRebuilt(sqlite3* db, const SeedGeneration& g) {
    // The orders table gets its index back after a rebuild, and its rows change in play anyway.
    if (g.table == "orders") return false;
    auto create = inSchema(dataClass::declaration(g.table), "CREATE TABLE ", g.table, kExpected);
    auto insert = inSchema(g.insertStatement(), "INSERT INTO ", g.table, kExpected);
    if (!create || !insert || sqlite3_exec(db, create->c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, insert->c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    for (const auto& row : g.rows) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        for (std::size_t i = 0; i < row.size(); ++i) bindValue(st, int(i) + 1, row[i]);
        sqlite3_step(st);  // a row the rebuild could not insert fails alone here too
    }
    sqlite3_finalize(st);
    auto inMain = scalar(db, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?", g.table);
    auto expected = scalar(
        db, std::string("SELECT sql FROM ") + kExpected + ".sqlite_master WHERE type = 'table' AND name = ?",
        g.table);
    if (!inMain || !expected || *inMain != *expected) return false;
    auto extras = scalar(db,
                         "SELECT COUNT(*) FROM main.sqlite_master WHERE tbl_name = ? AND type IN ('index', "
                         "'trigger') AND sql IS NOT NULL",
                         g.table);
    if (extras != "0") return false;
    const std::string t = g.table, e = std::string(kExpected) + "." + g.table;
    auto same = scalar(db, "SELECT (SELECT COUNT(*) FROM main." + t + ") = (SELECT COUNT(*) FROM " + e +
                               ") AND NOT EXISTS (SELECT rowid, * FROM main." + t +
                               " EXCEPT SELECT rowid, * FROM " + e + ")");
    return same == "1";
}

}  // namespace

bool sqlconnect::alreadyRebuilt(std::initializer_list<const SeedGeneration*> generations) {
    // The check attaches a database, which cannot happen inside a caller's transaction.
    if (!db_ || readOnly_ || !sqlite3_get_autocommit(db_)) return false;
    const std::string attach = std::string("ATTACH DATABASE ':memory:' AS ") + kExpected;
    if (sqlite3_exec(db_, attach.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // One transaction for the expected rows; it writes only the database in memory.
    bool same = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const SeedGeneration* g : generations) same = same && tableAsRebuilt(db_, *g);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, (std::string("DETACH DATABASE ") + kExpected).c_str(), nullptr, nullptr, nullptr);
    return same;
}

void sqlconnect::rebuild(const SeedGeneration& generation) {
    deleteTable("DROP TABLE " + generation.table);
    createTable(dataClass::declaration(generation.table));
    append(generation);
    if (generation.table == "orders") ensureIndexes();
}

void sqlconnect::append(const SeedGeneration& generation, std::size_t first, std::size_t count) {
    const std::string insert = generation.insertStatement();
    const std::size_t end = count > generation.rows.size() - first ? generation.rows.size() : first + count;
    for (std::size_t i = first; i < end; ++i) insertTable(insert, generation.rows[i]);
}

// The oldest databases' step appends rows that nothing else removes (the later cities' orders), so
// running it twice would add them twice. It records itself in the same transaction as its work, and
// a start that runs it again after an interruption finds the record and leaves the tables alone.
bool sqlconnect::handleInsertQuery() {
    if (!beginStep()) return false;
    const std::optional<std::string> resultBefore = result_;
    const StatementOutcome outcomeBefore = outcome_;
    selectTable("SELECT COUNT(*) FROM upgradeSteps WHERE step = ?", {"handleInsertQuery"});
    const bool done = outcome_ == StatementOutcome::row && result_ == "1";
    result_ = resultBefore;
    outcome_ = outcomeBefore;
    if (done) return endStep();
    rebuild(dataClass::canvasArray);
    rebuild(dataClass::itemArray);
    rebuild(dataClass::colorsArray);
    append(dataClass::accArray1);
    append(dataClass::patternArray1);
    append(dataClass::printsArray1);
    append(dataClass::texturesArray1);
    rebuild(dataClass::cityArray);
    append(dataClass::customerArray1);
    append(dataClass::orderArray1);
    if (!exec("CREATE TABLE IF NOT EXISTS upgradeSteps (step TEXT PRIMARY KEY NOT NULL)") ||
        !exec("INSERT OR IGNORE INTO upgradeSteps (step) VALUES ('handleInsertQuery')")) {
        rollback();
        return false;
    }
    return endStep();
}

bool sqlconnect::handleInsertQueryforV4() {
    if (alreadyRebuilt({&dataClass::accArray})) return true;
    if (!beginStep()) return false;
    rebuild(dataClass::accArray);
    return endStep();
}

bool sqlconnect::handleInsertQueryforV6() {
    if (alreadyRebuilt({&dataClass::printsArray2, &dataClass::texturesArray2, &dataClass::canvasArray1}))
        return true;
    if (!beginStep()) return false;
    rebuild(dataClass::printsArray2);
    rebuild(dataClass::texturesArray2);
    rebuild(dataClass::canvasArray1);
    return endStep();
}

bool sqlconnect::updateOrders() {
    if (!beginStep()) return false;
    rebuild(dataClass::orderArray);
    return endStep();
}

bool sqlconnect::handleOrderUpdateForV1_9() {
    if (!beginStep()) return false;
    rebuild(dataClass::cityArray);
    append(dataClass::itemArray, 9, 2);  // "shoes" and "bag"; already present they fail alone
    rebuild(dataClass::canvasArray2);
    rebuild(dataClass::orderArray);
    rebuild(dataClass::printsArray);
    rebuild(dataClass::texturesArray);
    return endStep();
}

bool sqlconnect::handleOrderUpdateForV_2_0() {
    // Run at every start, when the tables are nearly always as the step leaves them: a commit then
    // would change nothing and cost the disk's syncs.
    if (alreadyRebuilt({&dataClass::canvasArray3, &dataClass::printsArray3, &dataClass::texturesArray3}))
        return true;
    if (!beginStep()) return false;
    rebuild(dataClass::canvasArray3);
    rebuild(dataClass::printsArray3);
    rebuild(dataClass::texturesArray3);
    return endStep();
}
