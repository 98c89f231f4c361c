#pragma once
#include <string>

namespace Engine {

// One game per save: an exclusive lock on a file beside the store, held for the life of this object.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Empty when the lock is ours, else why it is not.
    std::string Take(const std::string& lockPath);

private:
    int fd = -1;
};

}  // namespace Engine
