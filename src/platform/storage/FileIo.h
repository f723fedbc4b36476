#pragma once
// Whole-file I/O on absolute paths, for the platform's own files: Files (after it has confined a
// path to its root), Store, and the desktop stand-ins that keep a file in app storage. Game code
// goes through Files instead.
//
// writeAtomic replaces a file in one step: the bytes go to a temporary file in the same folder,
// which is renamed over the target, so a reader (or the next start after a crash) sees the old
// content or the new, never a mix. With durable set the data and the folder entry are also
// synced to disk before the call returns, which is what a store's flush promises.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform::fileio {

// Temporary files start with this; a stale one (left by a killed process) can be removed.
inline constexpr std::string_view kTempPrefix = ".mdv-tmp-";

// The most readAll reads. Far above any real save (a full saved game is about 20 KB, a large
// catalogue picture a few MB); a bigger file is damaged or hostile and would only cost memory.
inline constexpr std::size_t kMaxReadBytes = 64u * 1024 * 1024;

// Why a read failed, for callers that treat a damaged file (set it aside) differently from one
// they cannot read now (keep it, report it) or one that is not there.
enum class ReadProblem {
    none,
    absent,      // no such file
    unreadable,  // it exists but cannot be read now: permission, I/O error
    damaged,     // not a regular file (folder, FIFO, device, socket) or larger than the limit
};

struct ReadOutcome {
    ReadProblem problem = ReadProblem::none;
    std::string bytes;
    std::string why;  // empty on success
};

Status writeAtomic(const std::string& path, std::string_view data, bool durable);
// Appends to the file, creating it and its folders.
Status append(const std::string& path, std::string_view data);
// Reads a whole regular file of at most maxBytes. Never blocks on a FIFO and never follows a
// link into a device.
ReadOutcome readRegular(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
Result<std::string> readAll(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
// Renames path to path + suffix, replacing an older file of that name.
Status moveAside(const std::string& path, std::string_view suffix);
// Renames path to path + suffix + "-" + the UTC time (e.g. "modivane.db.corrupt-20261229T105630Z")
// and returns the new name, so a second damaged file never replaces the copy of the first. At most
// `keep` copies stay: the oldest keep - 1 (what was there before the damage began) and the newest.
// A file with the same bytes as the newest copy (the same damage found again) is removed instead
// of kept twice, and that copy's name is returned.
Result<std::string> moveAsideKept(const std::string& path, std::string_view suffix, std::size_t keep = 3);
// Removes kTempPrefix files directly inside folder.
void removeStaleTemps(const std::string& folder);

}  // namespace platform::fileio
