#pragma once
// The game's file system: three roots and whole-file operations on paths relative to them.
//
//   App        the application folder (read-only): symbol library, text tables, settings, the
//              packaged database. Its reads may also reach the folder that holds it, where the
//              generated catalogue pictures sit ("../Patterns/Pattern1.png"), and no further.
//   Storage    app storage (--data-dir; default $XDG_DATA_HOME/modivane): saved game, working
//              database, design pictures, picture cache.
//   Documents  the user's documents (--documents-dir; default the home folder): gallery snapshots.
//
// Paths use "/" between folder and file. Empty and "." parts are ignored; ".." may step back
// only within the root. An absolute path, a NUL byte or a path that climbs out of its root is
// an error, so nothing can be written outside a root through this class. In app storage the path
// is also resolved to its real location, links followed, and one that a link planted there leads
// out of app storage is refused: what the game keeps there (design pictures, the contest picture
// cache) stays there. (In the application folder and the documents folder a link is followed
// wherever it leads: the one is read-only, the other the user's own.) The application folder
// refuses every write.
//
// Reads take the kind of the file, whose size cap they obey (fileio::readRegular): a FIFO, a
// device or an oversized file is an error.
//
// Writes replace the whole file atomically (temporary file and rename) and create missing
// folders. writeAsync runs the write from a callback posted to the loop and delivers its result
// in a later callback, after the call has returned; there are no threads, so headless runs stay
// deterministic.
//
// File names built from outside data (server texts, URLs) go through sanitizeFileName first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/Result.h"
#include "platform/storage/FileIo.h"

namespace platform {

enum class Root { App, Storage, Documents };
const char* rootName(Root root);

using Bytes = std::vector<uint8_t>;

struct FileEntry {
    std::string name;
    bool isFolder = false;
    bool operator==(const FileEntry&) const = default;
};

class Files : public Installed<Files> {
  public:
    Files(std::string appDir, std::string storageDir, std::string documentsDir);

    // The file system of this process, installed by the host (and by tests).

    const std::string& rootPath(Root root) const;
    // The absolute path of path in root, or an error when it would leave the root (in app storage
    // also through a link).
    Result<std::string> resolve(Root root, std::string_view path) const;

    bool exists(Root root, std::string_view path) const;
    bool isFolder(Root root, std::string_view path) const;
    Result<Bytes> read(Root root, std::string_view path, FileKind kind) const;
    Result<std::string> readText(Root root, std::string_view path, FileKind kind) const;

    Status write(Root root, std::string_view path, std::string_view data) const;
    Status write(Root root, std::string_view path, const Bytes& data) const;
    // Appends to a file (created if missing). Not atomic: for logs only.
    Status append(Root root, std::string_view path, std::string_view data) const;
    void writeAsync(Root root, std::string_view path, Bytes data, std::function<void(Status)> done) const;

    // Deletes a file; a folder is not deleted.
    Status remove(Root root, std::string_view path) const;
    // Copies a file over any file at the destination, creating missing folders.
    Status copy(Root fromRoot, std::string_view from, Root toRoot, std::string_view to, FileKind kind) const;
    Status makeFolder(Root root, std::string_view path) const;
    // The entries of a folder, sorted by name.
    Result<std::vector<FileEntry>> list(Root root, std::string_view folder) const;

  private:
    Result<std::string> writablePath(Root root, std::string_view path) const;
    Result<std::string> lexicalPath(Root root, std::string_view path) const;

    std::string roots_[3];
    std::string appFence_;  // the folder that holds the application folder
    std::string appLeaf_;   // the application folder's own name in it
};

// Longest file name sanitizeFileName gives, in bytes: under the usual 255-byte limit with room
// for the suffixes the platform adds (".json", ".corrupt").
inline constexpr size_t kMaxFileNameBytes = 200;

// Turns text from outside into one file name that stays inside its folder. An ordinary name
// comes back byte-identical. "/", "\", NUL and other control characters become "_"; "", "." and
// ".." become "_", "_" and "__"; a name longer than kMaxFileNameBytes is cut (on a UTF-8
// character boundary) and given "~" and 16 hex digits of a hash of the whole input before its
// extension, so distinct long names stay distinct and the same input always gives the same
// name. Applying it twice changes nothing.
std::string sanitizeFileName(std::string_view name);

}  // namespace platform
