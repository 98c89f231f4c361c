#pragma once
// A program run beside the tests with its stdin and stdout on pipes, so a test can talk to it and kill it.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace LustraTest {

class ChildProcess {
public:
    // Starts `argv` with stderr going to `stderrPath`; throws std::runtime_error when it cannot start.
    ChildProcess(const std::vector<std::string>& argv, const std::string& stderrPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False once the program no longer reads (it ended or was killed).
    bool Send(const std::string& text);
    // One line of its output without the newline; empty when it ends or `deadline` passes first.
    std::optional<std::string> ReadLine(std::chrono::steady_clock::time_point deadline);
    void CloseInput();
    void Kill();
    // Waits for the end: the exit status, or -signal when a signal ended it.
    int Wait();
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::string pending;
    std::optional<int> status;
};

}  // namespace LustraTest
