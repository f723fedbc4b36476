#include "platform/storage/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

Result<std::string> readAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Error{sysError("cannot open")};
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Error{"is a folder"};
    }
    std::string out;
    if (st.st_size > 0) out.reserve(size_t(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string error = sysError("read failed");
            ::close(fd);
            return Error{error};
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

Status moveAside(const std::string& path, std::string_view suffix) {
    std::string target = path + std::string(suffix);
    if (::rename(path.c_str(), target.c_str()) != 0) return Error{sysError("cannot rename")};
    return Status::success();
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
