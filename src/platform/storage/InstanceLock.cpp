/*
 * Takes an exclusive flock on a lock file in app storage and hands the open descriptor to a
 * move-only object. The lock lasts as long as that descriptor, so closing it on destruction or
 * reassignment releases the lock.
 */
#include "platform/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

Result<InstanceLock> InstanceLock::acquire(const std::string& storageDir) {
    namespace fs = std::filesystem;
    const std::string path = storageDir + "/.lock";
    // A second instance only opens the lock file the first one made; it changes nothing on disk.
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(storageDir, ec);
        if (ec) return Error{"cannot create the data folder " + storageDir + ": " + ec.message()};
        // Without O_EXCL, two first starts may both get here and open the same file; flock then
        // picks one.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (fd < 0) return Error{"cannot open " + path + ": " + std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Error{"another copy of the game is already running on the data folder " + storageDir};
        return Error{"cannot lock " + path + ": " + std::strerror(err)};
    }
    return InstanceLock(fd);
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        // Otherwise both objects would close the same descriptor.
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
