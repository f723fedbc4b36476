// Writes a damaged packaged database for the end-to-end runs of a damaged install:
//   mdv_damagedb KIND FILE
// KIND: "pages" (a fresh database with a run of its pages overwritten), "truncated" (its first
// half), "schema" (whole, but orders lacks its status column), "text" (no database at all).
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/PackagedDatabase.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "mdv_damagedb: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: mdv_damagedb pages|truncated|schema|text FILE");
    const std::string kind = argv[1];
    const std::string file = argv[2];
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    if (kind == "text") {
        std::ofstream(file) << "this is not a database\n";
        return 0;
    }
    if (platform::Status s = writePackagedDatabase(file); !s) return fail(s.error());
    const auto size = std::filesystem::file_size(file);
    if (kind == "truncated") {
        std::filesystem::resize_file(file, size / 2);
    } else if (kind == "pages") {
        // Past the first page, which holds the header and the schema: the damage is in the tables.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(size / 2));
        const std::string junk(8192, '\xa5');
        f.write(junk.data(), std::streamsize(junk.size()));
    } else if (kind == "schema") {
        sqlite3* db = nullptr;
        bool ok =
            sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "ALTER TABLE orders DROP COLUMN status", nullptr, nullptr, nullptr) == SQLITE_OK;
        std::string why = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        if (!ok) return fail(why);
    } else {
        return fail("unknown kind " + kind);
    }
    return 0;
}
