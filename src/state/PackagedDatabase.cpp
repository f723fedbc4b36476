/*
 * Builds the seed database and judges whether an existing one is usable. Writing creates the
 * tables, rows and index inside one transaction in a side file, which is renamed onto the target
 * only after the connection has closed. Checking works on a copy of the file's bytes held by an
 * in-memory database: first the header, then the engine's own check, then the table and column
 * names. Those names are compared with what the engine reports for the declarations that the
 * writing half executes, so both halves follow the same source.
 */
#include "state/PackagedDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/storage/FileIo.h"
#include "state/dataClass.h"

namespace {

// Closes the connection on every way out of a scope, including after a failed open, which can
// still leave a handle to release; closing a null handle does nothing. Statements must be
// finalized before this runs, because sqlite3_close refuses a connection that still has one.
struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};

// sqlite3_errmsg describes the latest call on the connection, so this must run before anything
// else touches db. The text is copied into the error, which may therefore outlive the connection.
platform::Status failure(sqlite3* db, const std::string& what) {
    return platform::Error{what + ": " + (db ? sqlite3_errmsg(db) : "no database")};
}

platform::Status exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return failure(db, sql);
    return platform::Status::success();
}

// Prepares the insert once and reuses it for each row. Every row needs a value for each
// placeholder: bindings survive sqlite3_reset, so a shorter row would repeat values of the row
// before it.
platform::Status insertAll(sqlite3* db, const SeedGeneration& generation) {
    sqlite3_stmt* st = nullptr;
    const std::string insert = generation.insertStatement();
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &st, nullptr) != SQLITE_OK) return failure(db, insert);
    platform::Status status;
    for (const auto& row : generation.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // SQLite numbers parameters from 1, so row[0] goes to parameter 1.
            const int at = static_cast<int>(i + 1);
            const SqlValue& v = row[i];
            if (v.isNull()) {
                sqlite3_bind_null(st, at);
            } else if (v.isInteger()) {
                sqlite3_bind_int64(st, at, v.integer());
            } else if (v.isReal()) {
                sqlite3_bind_double(st, at, v.real());
            } else {
                // The explicit length keeps any NUL inside the text, and SQLITE_TRANSIENT has the
                // engine take its own copy.
                sqlite3_bind_text64(st, at, v.text().data(), v.text().size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
        }
        // An insert yields no rows, so SQLITE_DONE is its success. The reason is fetched here,
        // before the statement is finalized.
        if (sqlite3_step(st) != SQLITE_DONE) {
            status = failure(db, "insert into " + generation.table);
            break;
        }
        // A statement that has been stepped accepts no new bindings until it is reset.
        sqlite3_reset(st);
    }
    // Reached after a failed row too; an open statement would keep the connection from closing.
    sqlite3_finalize(st);
    return status;
}

// An early return leaves the transaction open on purpose of no one else: closing the connection
// rolls it back, and the caller deletes the side file.
platform::Status fill(sqlite3* db) {
    // Rows reach the file only through this list. A table named in dataClass::tableNames but
    // served by no generation here is created empty.
    const SeedGeneration* live[] = {
        &dataClass::orderArray,     &dataClass::customerArray, &dataClass::customerArray1,
        &dataClass::itemArray,      &dataClass::canvasArray3,  &dataClass::accArray,
        &dataClass::patternArray,   &dataClass::patternArray1, &dataClass::printsArray3,
        &dataClass::texturesArray3, &dataClass::colorsArray,   &dataClass::cityArray,
    };
    if (auto s = exec(db, "BEGIN"); !s) return s;
    for (const auto& table : dataClass::tableNames) {
        if (auto s = exec(db, dataClass::declaration(table)); !s) return s;
    }
    for (const auto* generation : live) {
        if (auto s = insertAll(db, *generation); !s) return s;
    }
    // Creating the index after the rows builds it in one go instead of updating it at each insert.
    if (auto s = exec(db, dataClass::ordersIndex); !s) return s;
    return exec(db, "COMMIT");
}

}  // namespace

platform::Status writePackagedDatabase(const std::string& path) {
    namespace fs = std::filesystem;
    // The error_code overloads keep the filesystem calls from throwing. A folder that could not be
    // created shows up as the failed open below.
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The side file sits next to the target ("modivane.db.part" for "modivane.db"), so the rename
    // stays within one folder.
    fs::path temp = target;
    temp += ".part";
    // SQLITE_OPEN_CREATE opens an existing file as it is, so a leftover from an interrupted run
    // would bring its old contents along.
    fs::remove(temp, ec);
    platform::Status status;
    {
        // The inner scope closes the connection before the file is renamed or removed.
        Db db;
        if (sqlite3_open_v2(temp.c_str(), &db.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            status = failure(db.db, "cannot create " + temp.string());
        } else {
            status = fill(db.db);
        }
    }
    if (status) {
        // The rename replaces an existing target; until then a failure leaves the previous file
        // untouched.
        fs::rename(temp, target, ec);
        if (ec) status = platform::Error{"cannot move the database into place: " + ec.message()};
    }
    // Covers a failed fill and a failed rename alike. The outcome of the removal is not looked at,
    // so the first reason is the one returned.
    if (!status) fs::remove(temp, ec);
    return status;
}

namespace {

// The column names of a table as the engine reports them; empty when there is no such table.
std::vector<std::string> columnsOf(sqlite3* db, const std::string& table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &st, nullptr) != SQLITE_OK)
        return out;
    sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (name) out.emplace_back(name);
    }
    sqlite3_finalize(st);
    return out;
}

// The current format's tables and columns, taken from the declarations themselves by the engine, so
// that the check never drifts from what the game creates.
const std::vector<std::pair<std::string, std::vector<std::string>>>& currentFormat() {
    // Worked out at the first call and kept for the life of the process.
    static const auto format = [] {
        std::vector<std::pair<std::string, std::vector<std::string>>> tables;
        Db memory;
        if (sqlite3_open_v2(":memory:", &memory.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return tables;
        // The order of dataClass::tableNames also decides which missing table or column is
        // reported first.
        for (const auto& table : dataClass::tableNames) {
            sqlite3_exec(memory.db, dataClass::declaration(table).c_str(), nullptr, nullptr, nullptr);
            tables.emplace_back(table, columnsOf(memory.db, table));
        }
        return tables;
    }();
    return format;
}

}  // namespace

// Stops at the first difference. Only names are compared, not types or constraints, and column
// names must match in case as well: "Status" does not stand in for "status".
std::string missingSchema(sqlite3* db) {
    for (const auto& [table, wanted] : currentFormat()) {
        const std::vector<std::string> present = columnsOf(db, table);
        if (present.empty()) return "no table " + table;
        for (const auto& column : wanted) {
            if (std::find(present.begin(), present.end(), column) == present.end())
                return "no column " + table + "." + column;
        }
    }
    return {};
}

platform::Status checkPackagedDatabase(const std::string& path) {
    // Read once, bounded, and checked from memory: the engine would wait on a FIFO, read a device or a
    // huge sparse file to its end, and write a journal beside a file it opens.
    auto read = platform::fileio::readRegular(path, platform::FileKind::Database);
    if (read.problem == platform::fileio::ReadProblem::absent) return platform::Error{"is missing"};
    if (read.problem != platform::fileio::ReadProblem::none) return platform::Error{read.why};
    // A database file starts with a 100-byte header whose first 16 bytes are this text and its
    // closing NUL. The length 16 is given because building the string from the literal alone would
    // stop before the NUL. An empty file, which the engine would accept as an empty database, is
    // refused here.
    if (read.bytes.size() < 100 || read.bytes.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
        return platform::Error{"is not a database (no database header)"};

    Db db;
    if (sqlite3_open_v2(":memory:", &db.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return failure(db.db, "cannot open an in-memory database");
    const auto size = static_cast<sqlite3_int64>(read.bytes.size());
    // The buffer has to come from SQLite's allocator, since SQLITE_DESERIALIZE_FREEONCLOSE makes
    // the engine release it with its own free.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
    if (!copy) return platform::Error{"no memory to check it"};
    std::memcpy(copy, read.bytes.data(), read.bytes.size());
    read.bytes.clear();
    // The engine owns the buffer from this call on, even when the call fails, so no path here
    // frees it. Content size and buffer size are equal because nothing is to be added.
    if (sqlite3_deserialize(db.db, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return failure(db.db, "is not a database");

    sqlite3_stmt* st = nullptr;
    std::string verdict;
    int rc = sqlite3_prepare_v2(db.db, "PRAGMA quick_check(1)", -1, &st, nullptr);
    // Damage may surface only when the first statement reads the pages, so an error from preparing
    // or stepping becomes the verdict too. A sound database gives the single row "ok"; the
    // argument 1 stops the check at the first problem.
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        verdict = text ? text : "";
    } else {
        verdict = sqlite3_errmsg(db.db);
    }
    // The verdict is already a copy, as the column text dies with the statement. Finalizing a null
    // statement after a failed prepare does nothing.
    sqlite3_finalize(st);
    if (verdict != "ok") return platform::Error{"fails the integrity check (" + verdict + ")"};
    if (std::string missing = missingSchema(db.db); !missing.empty())
        return platform::Error{"lacks what the game reads (" + missing + ")"};
    return platform::Status::success();
}
