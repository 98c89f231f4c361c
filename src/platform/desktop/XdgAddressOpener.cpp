#include "platform/desktop/XdgAddressOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace Engine::Desktop {

bool XdgAddressOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) return false;
    std::vector<char> url(address.begin(), address.end());
    url.push_back('\0');
    char program[] = "xdg-open";
    char* const argv[] = {program, url.data(), nullptr};
    // The child forks once more and leaves, so the browser is never our child and no zombie remains.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            execvp(program, argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Engine::Desktop
