#pragma once
// Writes the packaged database "modivane.db" from the newest seed generation of every table. Used by
// tools/dbgen at build time (into the application folder) and by tests and benchmarks that need a
// fresh packaged file.
#include <string>

#include "platform/core/Result.h"

// Writes the file at path (replacing it); the file appears only once complete.
platform::Status writePackagedDatabase(const std::string& path);
