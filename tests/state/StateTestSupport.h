#pragma once
// Helpers for the state tests: temporary folders, a packaged database made once per test program, and
// direct reads of a database file (independent of sqlconnect).
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fakes/TestFiles.h"
#include "state/PackagedDatabase.h"

namespace statetest {

namespace fs = std::filesystem;

// A fresh folder, removed with its contents when the object goes.
using TempDir = fakes::TempDir;

// The packaged database of this build, written once into a folder of its own ("app folder").
inline const TempDir& packagedAppFolder() {
    static TempDir dir;
    static bool written = writePackagedDatabase((dir.path() / "modivane.db").string()).ok();
    (void)written;
    return dir;
}

using Table = std::vector<std::vector<std::optional<std::string>>>;

// Every row of a query, every column as text (NULL as no value).
inline Table query(const std::string& dbPath, const std::string& sql) {
    Table out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::optional<std::string>> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = sqlite3_column_text(st, c);
                row.push_back(t ? std::optional<std::string>(reinterpret_cast<const char*>(t))
                                : std::nullopt);
            }
            out.push_back(std::move(row));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

inline std::string scalar(const std::string& dbPath, const std::string& sql) {
    auto t = query(dbPath, sql);
    return t.empty() || t[0].empty() || !t[0][0] ? std::string("<none>") : *t[0][0];
}

inline void exec(const std::string& dbPath, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace statetest
