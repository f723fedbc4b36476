/*
 * Maps a root plus a relative path to an absolute path and does the file work there through
 * fileio. Operations pass through resolve first, and the changing ones go through writablePath,
 * which also turns down the application root and a root itself. The lexical step handles ".."
 * without touching the disk; the storage root then gets a second check with links followed. A
 * refused path comes back as an error, or as false from the yes/no queries. The three root strings
 * are set once in the constructor, and later code compares against them exactly, so their normal
 * form matters.
 */
#include "platform/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"
#include "platform/storage/FileIo.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The result has no trailing slash except for "/" itself: "/data/app/" becomes "/data/app".
// lexicalPath builds its results in the same form, which lets writablePath recognise a root by
// plain string equality.
std::string normalRoot(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string describe(Root root, std::string_view path) {
    return std::string(rootName(root)) + ":" + std::string(path);
}

// T can't be deduced from the arguments, so callers name it, as in fail<std::string>. The failure
// is logged at debug level only, since a missing file can be an ordinary answer.
template <typename T>
Result<T> fail(Root root, std::string_view path, const std::string& why) {
    logDebug("file ", describe(root, path), ": ", why);
    return Error{describe(root, path) + ": " + why};
}

Status failStatus(Root root, std::string_view path, const std::string& why) {
    logDebug("file ", describe(root, path), ": ", why);
    return Error{describe(root, path) + ": " + why};
}

// Where path really is: links followed as far as the path exists, the rest kept as written.
std::string realLocation(const std::string& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::path(path), ec);
    // An empty string stands for failure, and resolve treats it as a refusal.
    return ec ? std::string() : real.string();
}

// A bare prefix match isn't enough: with folder "/data/store", the path "/data/store2/x" shares
// the prefix but has '2' where a slash must be. The folder.back() test covers the folder "/",
// whose own last character is the separator. The folder must not be empty, which resolve checks
// before calling.
bool within(const std::string& path, const std::string& folder) {
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              (folder.back() == '/' || path[folder.size()] == '/'));
}

// The first part of a root-relative path, for a log line that says where without naming a file.
std::string_view firstPart(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return path.substr(0, path.find('/'));
}

// Bytes are taken as unsigned, so those above 0x7f aren't sign-extended before the xor. The
// multiplication wraps modulo 2^64, which is well defined for this type.
uint64_t fnv1a64(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

const char* rootName(Root root) {
    switch (root) {
        case Root::App:
            return "app";
        case Root::Storage:
            return "storage";
        case Root::Documents:
            return "documents";
    }
    return "?";
}

Files::Files(std::string appDir, std::string storageDir, std::string documentsDir) {
    roots_[int(Root::App)] = normalRoot(appDir);
    roots_[int(Root::Storage)] = normalRoot(storageDir);
    roots_[int(Root::Documents)] = normalRoot(documentsDir);
    fs::path app(roots_[int(Root::App)]);
    // For "/" the parent is the path itself, so fence and leaf stay empty and lexicalPath uses the
    // root as its own fence.
    if (app.has_parent_path() && app.parent_path() != app) {
        appFence_ = app.parent_path().string();
        appLeaf_ = app.filename().string();
    }
}

const std::string& Files::rootPath(Root root) const {
    return roots_[int(root)];
}

Result<std::string> Files::resolve(Root root, std::string_view path) const {
    auto lexical = lexicalPath(root, path);
    if (!lexical || root != Root::Storage) return lexical;
    // A link planted in app storage (a picture folder that leads to the user's files, say) would let
    // the game's writes, reads and deletes land outside it.
    const std::string real = realLocation(*lexical);
    const std::string realRoot = realLocation(roots_[int(root)]);
    if (real.empty() || realRoot.empty() || !within(real, realRoot)) {
        logWarn("file path refused (a link leads out of app storage) in storage, at '", firstPart(path), "'");
        return Error{"storage: path refused: a link leads out of app storage"};
    }
    // The path as written is returned, not the one with links followed, so links that stay inside
    // storage keep working and the comparison with the root string in writablePath still holds.
    return lexical;
}

// Works on text alone, so the path need not exist. With the application root "/opt/game/app",
// "../Patterns/a.png" starts with the part "app", ".." removes it, and the result is
// "/opt/game/Patterns/a.png"; "../../x" meets an empty list at the second ".." and is refused. An
// empty path gives the root itself.
Result<std::string> Files::lexicalPath(Root root, std::string_view path) const {
    auto refuse = [&](const char* why) -> Result<std::string> {
        logWarn("file path refused (", why, ") in ", rootName(root));
        return Error{std::string(rootName(root)) + ": path refused: " + why};
    };
    // System calls end a path at the first NUL, so what they opened would differ from what was
    // checked here.
    if (path.find('\0') != std::string_view::npos) return refuse("NUL byte");
    // Without this the leading slash would vanish as an empty part, and "/etc/x" would quietly
    // become "etc/x" under the root.
    if (!path.empty() && path.front() == '/') return refuse("absolute path");

    // Parts below the fence: for the application folder the fence is the folder that holds it,
    // so "../Patterns/..." stays reachable; for the other roots the fence is the root itself.
    std::vector<std::string_view> parts;
    std::string base = roots_[int(root)];
    if (root == Root::App && !appLeaf_.empty()) {
        base = appFence_;
        parts.push_back(appLeaf_);
    }
    size_t start = 0;
    // The test is <= so that an empty path, or the empty part after a trailing slash, still gets
    // its pass; both add nothing.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") {
            if (parts.empty()) return refuse("leaves its root");
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::string out = base;
    for (auto p : parts) {
        if (out.empty() || out.back() != '/') out += '/';
        out += p;
    }
    return out;
}

Result<std::string> Files::writablePath(Root root, std::string_view path) const {
    if (root == Root::App) {
        logWarn("write refused: the application folder is read-only");
        return Error{"app: the application folder is read-only"};
    }
    auto resolved = resolve(root, path);
    if (!resolved) return resolved;
    // Paths such as "" or "a/.." come out as the root folder, which must not be replaced, removed
    // or appended to as a file.
    if (*resolved == roots_[int(root)]) return Error{std::string(rootName(root)) + ": no file name"};
    return resolved;
}

// A refused path and a file system error both read as false; the error_code overload keeps the
// query from throwing.
bool Files::exists(Root root, std::string_view path) const {
    auto p = resolve(root, path);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

bool Files::isFolder(Root root, std::string_view path) const {
    auto p = resolve(root, path);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

// Damaged files are logged as warnings, while absent or unreadable ones go through fail at debug
// level.
Result<std::string> Files::readText(Root root, std::string_view path, FileKind kind) const {
    auto p = resolve(root, path);
    if (!p) return Error{p.error()};
    fileio::ReadOutcome read = fileio::readRegular(*p, kind);
    if (read.problem == fileio::ReadProblem::damaged) {
        // Not a file that is merely missing: a FIFO, a device or a huge file where a file belongs.
        logWarn("file ", describe(root, path), ": ", read.why);
        return Error{describe(root, path) + ": " + read.why};
    }
    if (read.problem != fileio::ReadProblem::none) return fail<std::string>(root, path, read.why);
    return std::move(read.bytes);
}

Result<Bytes> Files::read(Root root, std::string_view path, FileKind kind) const {
    auto text = readText(root, path, kind);
    if (!text) return Error{text.error()};
    return Bytes(text->begin(), text->end());
}

// The file is replaced in one step but not synced to disk, as durable is false.
Status Files::write(Root root, std::string_view path, std::string_view data) const {
    auto p = writablePath(root, path);
    if (!p) return Error{p.error()};
    Status s = fileio::writeAtomic(*p, data, false);
    if (!s) return failStatus(root, path, s.error());
    return s;
}

Status Files::write(Root root, std::string_view path, const Bytes& data) const {
    return write(root, path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// Unlike write, this adds to the file in place, so a failure part way can leave some of the new
// bytes behind.
Status Files::append(Root root, std::string_view path, std::string_view data) const {
    auto p = writablePath(root, path);
    if (!p) return Error{p.error()};
    Status s = fileio::append(*p, data);
    if (!s) return failStatus(root, path, s.error());
    return s;
}

// The work captures no reference to this object, and path is copied into its own strings because
// the view may be gone by then. A refused path is also reported through done. With no current
// loop, the write and the call to done both happen before this returns.
void Files::writeAsync(Root root, std::string_view path, Bytes data, std::function<void(Status)> done) const {
    // Resolve now (the roots may not outlive the write), write later, report later still.
    auto p = writablePath(root, path);
    std::string where = describe(root, path);
    auto work = [p = std::move(p), where, data = std::move(data), done = std::move(done)]() mutable {
        Status result =
            p ? fileio::writeAtomic(
                    *p, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), false)
              : Status(Error{p.error()});
        // Logged before the test for an empty done, so a failure nobody listens for still leaves a
        // trace.
        if (!result) logDebug("file ", where, ": async write failed: ", result.error());
        Loop* loop = Loop::currentOrNull();
        if (!done) return;
        if (loop) {
            loop->post([done = std::move(done), result] { done(result); });
        } else {
            done(result);
        }
    };
    if (Loop* loop = Loop::currentOrNull()) {
        loop->post(std::move(work));
    } else {
        work();
    }
}

// A missing file is an error here, not a success. Folders are turned down first to give a clear
// message.
Status Files::remove(Root root, std::string_view path) const {
    auto p = writablePath(root, path);
    if (!p) return Error{p.error()};
    std::error_code ec;
    if (fs::is_directory(*p, ec)) return failStatus(root, path, "is a folder");
    if (::unlink(p->c_str()) != 0) return failStatus(root, path, std::strerror(errno));
    return Status::success();
}

Status Files::copy(Root fromRoot, std::string_view from, Root toRoot, std::string_view to,
                   FileKind kind) const {
    auto src = resolve(fromRoot, from);
    if (!src) return Error{src.error()};
    // The destination is checked before the source is read, so a refused target costs no read.
    // Each error names the side that failed.
    auto dst = writablePath(toRoot, to);
    if (!dst) return Error{dst.error()};
    auto bytes = fileio::readAll(*src, kind);
    if (!bytes) return failStatus(fromRoot, from, bytes.error());
    Status s = fileio::writeAtomic(*dst, *bytes, false);
    if (!s) return failStatus(toRoot, to, s.error());
    return s;
}

Status Files::makeFolder(Root root, std::string_view path) const {
    auto p = writablePath(root, path);
    if (!p) return Error{p.error()};
    std::error_code ec;
    fs::create_directories(*p, ec);
    if (ec) return failStatus(root, path, ec.message());
    // A folder that already exists counts as success; anything else at that path doesn't.
    if (!fs::is_directory(*p, ec)) return failStatus(root, path, "not a folder");
    return Status::success();
}

Result<std::vector<FileEntry>> Files::list(Root root, std::string_view folder) const {
    auto p = resolve(root, folder);
    if (!p) return Error{p.error()};
    std::error_code ec;
    fs::directory_iterator it(*p, ec);
    if (ec) return fail<std::vector<FileEntry>>(root, folder, ec.message());
    std::vector<FileEntry> out;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.starts_with(fileio::kTempPrefix)) continue;  // a write in progress
        std::error_code typeError;
        out.push_back({name, it->is_directory(typeError)});
    }
    // Directory iteration has no defined order, so sorting by bytes makes the result repeatable.
    std::sort(out.begin(), out.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return out;
}

// Replacement is byte for byte, so the length stays the same up to the shortening step. Bytes of
// 0x80 and above pass unchanged, which keeps UTF-8 text intact.
std::string sanitizeFileName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
    }
    if (out.empty() || out == ".") return "_";
    if (out == "..") return "__";
    // Such a name would be taken for a write in progress: hidden from lists, removed at the next start.
    if (out.starts_with(fileio::kTempPrefix)) out[0] = '_';
    if (out.size() <= kMaxFileNameBytes) return out;

    char hash[17];
    // The hash covers the name as given, before replacement, so long names that share a beginning
    // still get different endings. It takes 16 hex digits plus the terminator.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a64(name)));
    std::string ext;
    size_t dot = out.rfind('.');
    // A dot at the front doesn't start an extension, and one longer than 16 bytes with its dot is
    // dropped, so it can't use up the room.
    if (dot != std::string::npos && dot > 0 && out.size() - dot <= 16) ext = out.substr(dot);
    // Leaves room for "~", the 16 digits and the extension: with ".png", the limit less 21.
    size_t keep = kMaxFileNameBytes - 1 - 16 - ext.size();
    // Cut before a UTF-8 continuation byte's lead, never inside a character.
    while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0) == 0x80) --keep;
    return out.substr(0, keep) + "~" + hash + ext;
}

}  // namespace platform
