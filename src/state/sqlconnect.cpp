#include "state/sqlconnect.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "state/dataClass.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStatementCacheLimit = 256;

bool readWholeFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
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
        platform::logDebug("sqlconnect: no packaged database at ", from.string());
        return false;
    }
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::path temp = to;
    temp += ".part";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        platform::logDebug("sqlconnect: cannot write ", temp.string());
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
        platform::logDebug("sqlconnect: copying the packaged database failed");
        return false;
    }
    int dir = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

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

sqlconnect::sqlconnect(std::string dbName, std::string appFolder, std::string storageFolder) {
    const fs::path packaged = fs::path(appFolder) / dbName;
    const fs::path working = fs::path(storageFolder) / dbName;
    workingPath_ = working.string();
    std::error_code ec;
    if (!fs::exists(working, ec) && !copyIntoPlace(packaged, working)) return;
    // Without the create flag: a working file that vanished is an error, never a new empty database.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(workingPath_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        platform::logDebug("sqlconnect: cannot open the working database: ", sqlite3_errstr(rc));
        sqlite3_close(db);
        return;
    }
    db_ = db;
    // The game is the only user of its working copy. Holding the file lock for the whole run spares
    // every statement the lock and unlock calls, which cost more than the look-ups themselves; a
    // second process on the same file gets "busy" and its statements fail quietly.
    sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    ensureIndexes();
}

sqlconnect::~sqlconnect() {
    releaseStatements();
    if (db_) sqlite3_close(db_);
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
        platform::logDebug("sqlconnect: cannot prepare statement: ", sqlite3_errmsg(db_));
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
    if (!db_) {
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
        platform::logDebug("sqlconnect: statement failed: ", sqlite3_errmsg(db_));
        return false;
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

// A rebuild step runs in one transaction: an interrupted start cannot leave it half done, and a
// statement that fails (a drop of a missing table, a duplicate key) still fails alone.
void sqlconnect::beginStep() {
    if (db_) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
}

void sqlconnect::endStep() {
    if (!db_) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        platform::logDebug("sqlconnect: rebuild step not committed: ", sqlite3_errmsg(db_));
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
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

void sqlconnect::handleInsertQuery() {
    beginStep();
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
    endStep();
}

void sqlconnect::handleInsertQueryforV4() {
    beginStep();
    rebuild(dataClass::accArray);
    endStep();
}

void sqlconnect::handleInsertQueryforV6() {
    beginStep();
    rebuild(dataClass::printsArray2);
    rebuild(dataClass::texturesArray2);
    rebuild(dataClass::canvasArray1);
    endStep();
}

void sqlconnect::updateOrders() {
    beginStep();
    rebuild(dataClass::orderArray);
    endStep();
}

void sqlconnect::handleOrderUpdateForV1_9() {
    beginStep();
    rebuild(dataClass::cityArray);
    append(dataClass::itemArray, 9, 2);  // "shoes" and "bag"; already present they fail alone
    rebuild(dataClass::canvasArray2);
    rebuild(dataClass::orderArray);
    rebuild(dataClass::printsArray);
    rebuild(dataClass::texturesArray);
    endStep();
}

void sqlconnect::handleOrderUpdateForV_2_0() {
    beginStep();
    rebuild(dataClass::canvasArray3);
    rebuild(dataClass::printsArray3);
    rebuild(dataClass::texturesArray3);
    endStep();
}
