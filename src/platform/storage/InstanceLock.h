#pragma once
// InstanceLock: one running game per app-storage folder. Two games on one folder would write the same
// stores and delete each other's temporary files mid-flush, so main() takes this lock before anything
// opens a file there, and a second instance stops with a message instead. The lock is an exclusive
// advisory lock on <app storage>/.lock, released when the object goes (or the process dies).
#include <string>

#include "platform/core/Result.h"

namespace platform {

class InstanceLock {
  public:
    // Creates the folder when it does not exist yet; fails with a message naming the folder when another
    // process holds the lock.
    static Result<InstanceLock> acquire(const std::string& storageDir);

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

  private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
