#pragma once
// Whole-file I/O on absolute paths, for the platform's own files: Files (after it has confined a
// path to its root), Store, and the desktop stand-ins that keep a file in app storage. Game code
// goes through Files instead.
//
// writeAtomic replaces a file in one step: the bytes go to a temporary file in the same folder,
// which is renamed over the target, so a reader (or the next start after a crash) sees the old
// content or the new, never a mix. With durable set the data and the folder entry are also
// synced to disk before the call returns, which is what a store's flush promises.
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform::fileio {

// Temporary files start with this; a stale one (left by a killed process) can be removed.
inline constexpr std::string_view kTempPrefix = ".mdv-tmp-";

Status writeAtomic(const std::string& path, std::string_view data, bool durable);
// Appends to the file, creating it and its folders.
Status append(const std::string& path, std::string_view data);
Result<std::string> readAll(const std::string& path);
// Renames path to path + suffix, replacing an older file of that name.
Status moveAside(const std::string& path, std::string_view suffix);
// Removes kTempPrefix files directly inside folder.
void removeStaleTemps(const std::string& folder);

}  // namespace platform::fileio
