#pragma once
#include <string>

namespace Engine::Sqlite {

// One game per save: an exclusive lock on a file beside the store, held for the life of this object.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Empty when the lock is ours, else why it is not. A refused lock removes nothing: the file is another
    // copy's.
    std::string Take(const std::string& lockPath);
    // Gives the lock up; the lock file goes too when this start made it (a refused start leaves no file).
    void Abandon();

private:
    std::string path;
    int fd = -1;
    bool created = false;
};

}  // namespace Engine::Sqlite
