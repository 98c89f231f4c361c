/*
 * Runs a program with its stdin and stdout on pipes and its stderr appended to a file. The
 * constructor forks and keeps the parent's pipe ends, Send and ReadLine use them, and Wait
 * collects the exit status once and remembers it. Destruction kills and reaps a program nobody has
 * waited for.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace LustraTest {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& stderrPath) {
    int toChild[2], fromChild[2];
    // Close-on-exec keeps these ends out of other programs started later; a stray copy of a write
    // end would hide the end of the stream from its reader.
    if (pipe2(toChild, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid = fork();
    if (pid == 0) {
        // The copies dup2 makes do not carry close-on-exec, so the standard streams survive execv
        // while the original pipe ends close.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (err >= 0) dup2(err, STDERR_FILENO);
        execv(args[0], args.data());
        // Leaves without running the exit handlers or flushing the buffers copied from the test
        // runner. Wait returns 127 for a program that could not be executed.
        _exit(127);
    }
    // The parent must drop the child's ends: holding fromChild[1] open itself, it would never see
    // the output end.
    close(toChild[0]);
    close(fromChild[1]);
    if (err >= 0) close(err);
    input = toChild[1];
    output = fromChild[0];
    if (pid < 0) throw std::runtime_error("fork failed");
}

ChildProcess::~ChildProcess() {
    if (!status) {
        Kill();
        Wait();
    }
    if (input >= 0) close(input);
    if (output >= 0) close(output);
}

bool ChildProcess::Send(const std::string& text) {
    size_t done = 0;
    while (input >= 0 && done < text.size()) {
        // MSG_NOSIGNAL is for sockets; a write to a closed pipe must not end the test runner.
        const sighandler_t old = signal(SIGPIPE, SIG_IGN);
        const ssize_t n = write(input, text.data() + done, text.size() - done);
        signal(SIGPIPE, old);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return input >= 0;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // One read can bring several lines: from "a\nb\nc" this returns a, the next call returns b
        // without reading, and c waits for its newline. A line already here is returned even after
        // the deadline.
        if (const size_t end = pending.find('\n'); end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{output, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the deadline check above decides
        // whether to stop.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[8192];
        const ssize_t n = read(output, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending.append(buffer, static_cast<size_t>(n));
    }
}

void ChildProcess::CloseInput() {
    if (input >= 0) close(input);
    input = -1;
}

void ChildProcess::Kill() {
    // Once the program has been reaped its pid may belong to another process, so no signal is
    // sent.
    if (!status && pid > 0) kill(pid, SIGKILL);
}

int ChildProcess::Wait() {
    if (status) return *status;
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0)
        if (errno != EINTR) return -1;
    // Exit status 3 gives 3, and an end by SIGKILL gives -9.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return *status;
}

}  // namespace LustraTest
