#pragma once
// The packaged database "modivane.db", the read-only seed of every new working database.
//
// writePackagedDatabase writes it from the newest seed generation of every table: tools/dbgen at
// build time (into the application folder), and tests and benchmarks that need a fresh packaged file.
//
// checkPackagedDatabase is what the start asks before anything in app storage is touched: a damaged
// install (the file missing, not a regular file, too large, not a database, failing the engine's
// integrity check, or lacking a table or column the game reads) stops the game with the reason,
// instead of seeding a working database from it. src/app/ calls it.
#include <string>

#include "platform/core/Result.h"

struct sqlite3;

// Its file name, in the application folder and (for the working copy) in app storage.
inline constexpr const char* kDatabaseName = "modivane.db";

// Writes the file at path (replacing it); the file appears only once complete.
platform::Status writePackagedDatabase(const std::string& path);

// Success, or why the file at path cannot serve as the packaged database. Opens it read-only and
// immutable, so nothing (no journal, no lock file) is written beside it.
platform::Status checkPackagedDatabase(const std::string& path);

// The first table or column of the current format (dataClass::declaration) that db lacks, as
// "no table orders" or "no column orders.status"; empty when db has them all. Extra tables and
// columns are allowed.
std::string missingSchema(sqlite3* db);
