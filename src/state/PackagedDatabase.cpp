#include "state/PackagedDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "state/dataClass.h"

namespace {

struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};

platform::Status failure(sqlite3* db, const std::string& what) {
    return platform::Error{what + ": " + (db ? sqlite3_errmsg(db) : "no database")};
}

platform::Status exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return failure(db, sql);
    return platform::Status::success();
}

platform::Status insertAll(sqlite3* db, const SeedGeneration& generation) {
    sqlite3_stmt* st = nullptr;
    const std::string insert = generation.insertStatement();
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &st, nullptr) != SQLITE_OK) return failure(db, insert);
    platform::Status status;
    for (const auto& row : generation.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int at = static_cast<int>(i + 1);
            const SqlValue& v = row[i];
            if (v.isNull()) {
                sqlite3_bind_null(st, at);
            } else if (v.isInteger()) {
                sqlite3_bind_int64(st, at, v.integer());
            } else if (v.isReal()) {
                sqlite3_bind_double(st, at, v.real());
            } else {
                sqlite3_bind_text64(st, at, v.text().data(), v.text().size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            status = failure(db, "insert into " + generation.table);
            break;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return status;
}

platform::Status fill(sqlite3* db) {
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
    if (auto s = exec(db, dataClass::ordersIndex); !s) return s;
    return exec(db, "COMMIT");
}

}  // namespace

platform::Status writePackagedDatabase(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    fs::path temp = target;
    temp += ".part";
    fs::remove(temp, ec);
    platform::Status status;
    {
        Db db;
        if (sqlite3_open_v2(temp.c_str(), &db.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            status = failure(db.db, "cannot create " + temp.string());
        } else {
            status = fill(db.db);
        }
    }
    if (status) {
        fs::rename(temp, target, ec);
        if (ec) status = platform::Error{"cannot move the database into place: " + ec.message()};
    }
    if (!status) fs::remove(temp, ec);
    return status;
}
