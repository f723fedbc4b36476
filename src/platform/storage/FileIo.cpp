#include "platform/storage/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace platform::fileio {
namespace fs = std::filesystem;
namespace {

std::string sysError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeAllFd(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

Status makeParent(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return Status::success();
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return Error{"cannot create folder: " + ec.message()};
    return Status::success();
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

mode_t newFileMode() {
    // mkstemp makes 0600 files; give the file what an ordinary create would (0666 less umask).
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

Status writeAtomic(const std::string& path, std::string_view data, bool durable) {
    if (Status s = makeParent(path); !s) return s;
    std::string folder = fs::path(path).parent_path().string();
    std::string tmpl = (folder.empty() ? std::string() : folder + "/") + std::string(kTempPrefix) + "XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Error{sysError("cannot create temporary file")};
    std::string tmp(name.data());
    ::fchmod(fd, newFileMode());
    bool ok = writeAllFd(fd, data);
    std::string error = ok ? "" : sysError("write failed");
    if (ok && durable && ::fsync(fd) != 0) {
        ok = false;
        error = sysError("fsync failed");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = sysError("close failed");
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = sysError("rename failed");
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return Error{error};
    }
    if (durable) syncFolder(folder);
    return Status::success();
}

Status append(const std::string& path, std::string_view data) {
    if (Status s = makeParent(path); !s) return s;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return Error{sysError("cannot open for appending")};
    bool ok = writeAllFd(fd, data);
    std::string error = ok ? "" : sysError("write failed");
    ::close(fd);
    if (!ok) return Error{error};
    return Status::success();
}

std::size_t readCap(FileKind kind) {
    constexpr std::size_t MB = 1024 * 1024;
    switch (kind) {
        case FileKind::Store:
            return kMaxReadBytes;
        case FileKind::Settings:
            return 1 * MB;
        case FileKind::Symbols:
            return 16 * MB;
        case FileKind::TextTable:
            return 4 * MB;
        case FileKind::Picture:
            return 32 * MB;
        case FileKind::Sound:
            return 64 * MB;
        case FileKind::Database:
            return 64 * MB;
        case FileKind::Small:
            return 4 * MB;
    }
    return 4 * MB;
}

namespace {

// What a file of this mode is, in a reader's error text.
const char* notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    return "is not a regular file";
}

std::string tooLarge(std::size_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

ReadOutcome readRegular(const std::string& path, FileKind kind) {
    return readRegular(path, readCap(kind));
}

ReadOutcome readRegular(const std::string& path, std::size_t maxBytes) {
    ReadOutcome out;
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        out.problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::absent : ReadProblem::unreadable;
        out.why = sysError("cannot open");
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.problem = ReadProblem::unreadable;
        out.why = sysError("cannot stat");
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.problem = ReadProblem::damaged;
        out.why = notRegular(st.st_mode);
        ::close(fd);
        return out;
    }
    if (st.st_size < 0 || std::uintmax_t(st.st_size) > maxBytes) {
        out.problem = ReadProblem::damaged;
        out.why = tooLarge(maxBytes);
        ::close(fd);
        return out;
    }
    // The size is known: the bytes go straight into the result, in one read for a file the
    // kernel hands over whole (a picture before its decode). A file that grows meanwhile is read
    // on, to the limit; one that shrinks ends where it ends.
    const std::size_t expected = std::size_t(st.st_size);
    out.bytes.resize(expected);
    std::size_t got = 0;
    char more[4096];
    while (true) {
        const bool within = got < expected;
        ssize_t n = ::read(fd, within ? out.bytes.data() + got : more, within ? expected - got : sizeof more);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.problem = ReadProblem::unreadable;
            out.why = sysError("read failed");
            out.bytes.clear();
            break;
        }
        if (n == 0) {
            out.bytes.resize(got);
            break;
        }
        if (!within) {
            // A file that grows while it is read stops at the limit too.
            if (got + std::size_t(n) > maxBytes) {
                out.problem = ReadProblem::damaged;
                out.why = tooLarge(maxBytes);
                out.bytes.clear();
                break;
            }
            out.bytes.append(more, size_t(n));
        }
        got += std::size_t(n);
    }
    ::close(fd);
    return out;
}

Result<std::string> readAll(const std::string& path, FileKind kind) {
    ReadOutcome read = readRegular(path, kind);
    if (read.problem != ReadProblem::none) return Error{read.why};
    return std::move(read.bytes);
}

Status moveAside(const std::string& path, std::string_view suffix) {
    std::string target = path + std::string(suffix);
    if (::rename(path.c_str(), target.c_str()) != 0) return Error{sysError("cannot rename")};
    return Status::success();
}

namespace {

// The copies set aside from path with suffix, oldest first (their stamps sort by time).
std::vector<fs::path> copiesAside(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(prefix)) kept.push_back(it->path());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

bool sameBytes(const std::string& a, const std::string& b) {
    std::error_code ec;
    const auto sizeA = fs::file_size(a, ec);
    if (ec) return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB || sizeA > kMaxReadBytes) return false;
    const ReadOutcome bytesA = readRegular(a, kMaxReadBytes);
    const ReadOutcome bytesB = readRegular(b, kMaxReadBytes);
    return bytesA.problem == ReadProblem::none && bytesB.problem == ReadProblem::none &&
           bytesA.bytes == bytesB.bytes;
}

}  // namespace

Result<std::string> moveAsideKept(const std::string& path, std::string_view suffix, std::size_t keep) {
    const fs::path p(path);
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string prefix = p.filename().string() + std::string(suffix) + "-";
    std::vector<fs::path> kept = copiesAside(folder, prefix);
    // The same damage found again (a fault that repeats at every start) adds no copy of itself.
    if (!kept.empty() && sameBytes(path, kept.back().string())) {
        if (::unlink(path.c_str()) != 0) return Error{sysError("cannot remove")};
        return kept.back().string();
    }

    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path + std::string(suffix) + "-" + stamp;
    // Two damaged files in one second each keep their own copy: the later one takes a higher number,
    // so the names still sort by age.
    const std::string sameSecond = fs::path(base).filename().string();
    int last = 0;
    for (const fs::path& copy : kept) {
        const std::string name = copy.filename().string();
        if (name == sameSecond) last = std::max(last, 1);
        if (name.size() == sameSecond.size() + 3 && name.starts_with(sameSecond + "-"))
            last = std::max(last, std::atoi(name.c_str() + sameSecond.size() + 1));
    }
    char number[16];
    std::snprintf(number, sizeof number, "-%02d", last + 1);
    const std::string target = last == 0 ? base : base + number;
    if (::rename(path.c_str(), target.c_str()) != 0) return Error{sysError("cannot rename")};

    // The oldest copies hold what was there before the damage began, so they are never the ones
    // that go: beyond `keep`, the copies between the oldest and the newest are removed.
    kept = copiesAside(folder, prefix);
    const std::size_t oldest = keep > 1 ? keep - 1 : 0;
    while (kept.size() > std::max<std::size_t>(keep, 1)) {
        std::error_code removeError;
        fs::remove(kept[oldest], removeError);
        kept.erase(kept.begin() + std::ptrdiff_t(oldest));
    }
    return target;
}

void removeStaleTemps(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code removeError;
        if (name.starts_with(kTempPrefix)) fs::remove(it->path(), removeError);
    }
}

}  // namespace platform::fileio
