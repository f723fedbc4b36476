// mdv_savedump DB STORE: prints one of the saved game's stores as the working database holds it
// (table savedStores), in the store file form (platform/storage/StoreCodec.h), so an end-to-end run
// can check what the game saved with a pattern (run.cmake writes saved-<STORE>.json under WORK).
// Exit code 1 when the database or its store table cannot be read.
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "platform/storage/StoreCodec.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mdv_savedump DB STORE\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mdv_savedump: cannot open %s\n", argv[1]);
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM savedStores WHERE store = ?", -1, &st, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "mdv_savedump: %s has no saved game: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    sqlite3_bind_text(st, 1, argv[2], -1, SQLITE_TRANSIENT);
    platform::StoreRecord values;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        auto value = platform::decodeStoreValue(text ? text : "");
        if (value) values.emplace(key ? key : "", std::move(*value));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    auto file = platform::encodeStore(values);
    if (!file) return 1;
    std::fputs(file->c_str(), stdout);
    return 0;
}
