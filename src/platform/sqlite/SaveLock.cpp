#include "platform/sqlite/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

SaveLock::~SaveLock() {
    if (fd >= 0) close(fd);
}

std::string SaveLock::Take(const std::string& lockPath) {
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return std::string("cannot create its lock file (") + std::strerror(errno) + ")";
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return "";
    const int error = errno;
    close(fd);
    fd = -1;
    if (error == EWOULDBLOCK) return "another copy of Lustra is already playing on it";
    return std::string("cannot lock it (") + std::strerror(error) + ")";
}

}  // namespace Engine
