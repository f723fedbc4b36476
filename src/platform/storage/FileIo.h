#pragma once
// Whole-file I/O on absolute paths, for the platform's own files: Files (after it has confined a
// path to its root), Store, and the desktop stand-ins that keep a file in app storage. Game code
// goes through Files instead.
//
// readRegular is the one way any file is read whole, by every reader of the game and the
// platform (settings, symbol library, text tables, pictures, sounds, stores, the packaged
// database): regular files only, each kind of file under a size cap of its own, so a FIFO, a link
// to a device or a huge sparse file anywhere gives the reader an error it can handle, never a
// hang, a read without end or the whole file in memory.
//
// writeAtomic replaces a file in one step: the bytes go to a temporary file in the same folder,
// which is renamed over the target, so a reader (or the next start after a crash) sees the old
// content or the new, never a mix. With durable set the data and the folder entry are also
// synced to disk before the call returns, which is what a store's flush promises.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform {

// What a file holds, for the largest size a reader accepts of it (fileio::readCap).
enum class FileKind {
    Store,      // a key-value store of the saved game
    Settings,   // settings.json
    Symbols,    // a file of the symbol library, the garment art
    TextTable,  // a language text table
    Picture,    // a PNG or JPEG picture: catalogue, symbol and design pictures
    Sound,      // a WAV file of the sound folder
    Database,   // the packaged database
    Small,      // the platform's own small files: local notifications, driver scripts, fixtures
};

}  // namespace platform

namespace platform::fileio {

// Temporary files start with this; a stale one (left by a killed process) can be removed.
inline constexpr std::string_view kTempPrefix = ".mdv-tmp-";

// The most a store read takes. Far above any real save (a full saved game is about 20 KB); a
// bigger file is damaged or hostile and would only cost memory.
inline constexpr std::size_t kMaxReadBytes = 64u * 1024 * 1024;

// The cap of each kind, each far above the largest real file of its kind (settings 2 KB, a symbol
// file 0.5 MB, a text table 40 KB, a catalogue picture 0.15 MB, a sound 0.8 MB, the packaged
// database 0.1 MB) and far below what a machine cannot spare.
std::size_t readCap(FileKind kind);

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
// Reads a whole regular file of at most maxBytes (or the cap of its kind). Never blocks on a FIFO
// and never reads from a device, also through a link.
ReadOutcome readRegular(const std::string& path, std::size_t maxBytes);
ReadOutcome readRegular(const std::string& path, FileKind kind);
// The same with the error as one text (which does not name the file: the caller does).
Result<std::string> readAll(const std::string& path, FileKind kind);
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
