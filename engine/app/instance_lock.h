#pragma once
#include <string>

namespace engine {

// One running game per data folder: holds an exclusive lock on a file in that folder for as long as
// it lives. The system drops the lock when the process ends, however it ends.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the folder's lock. A folder where no lock file can be made
    // (read-only) is not locked, and true is returned: such a folder can't be written to by either.
    bool Acquire(const std::string& folder);

    static constexpr const char* kFileName = "instance.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
