#include "platform/sqlite/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine::Sqlite {
namespace {

// The locked file is still the one at the path: a copy that removed it after its own failed start would
// otherwise leave us locking a file nobody else can find.
bool StillThere(int fd, const std::string& path) {
    struct stat held {
    }, named{};
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

SaveLock::~SaveLock() {
    if (fd >= 0) close(fd);
}

std::string SaveLock::Take(const std::string& lockPath) {
    path = lockPath;
    for (int attempt = 0; attempt < 8; ++attempt) {
        created = true;
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0 && errno == ENOENT) continue;  // removed in between by a copy that gave up
        }
        if (fd < 0) return std::string("cannot create its lock file (") + std::strerror(errno) + ")";
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd);
            fd = -1;
            created = false;
            if (error == EWOULDBLOCK) return "another copy of Lustra is already playing on it";
            return std::string("cannot lock it (") + std::strerror(error) + ")";
        }
        if (StillThere(fd, path)) return "";
        close(fd);
        fd = -1;
    }
    created = false;
    return "cannot lock it (its lock file keeps changing)";
}

void SaveLock::Abandon() {
    if (fd < 0) return;
    // Removed while still held, so a copy that opened it in between finds it gone and tries again.
    if (created) unlink(path.c_str());
    close(fd);
    fd = -1;
    created = false;
}

}  // namespace Engine::Sqlite
