#pragma once
// Helpers of the store suites: a file's bytes, what a folder holds, and the game run on a save.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace StoreTest {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every entry of a folder: a file by its size and a digest of its bytes, anything else by its kind. Two
// snapshots compare what a run changed or left behind.
inline std::map<std::string, std::string> Contents(const std::filesystem::path& dir) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto status = entry.symlink_status();
        std::string& seen = entries[entry.path().filename().string()];
        if (std::filesystem::is_regular_file(status)) {
            const std::string bytes = ReadBytes(entry.path());
            seen = std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes));
        } else {
            seen = std::filesystem::is_directory(status) ? "a folder" : "another kind";
        }
    }
    return entries;
}

struct GameRun {
    int status;
    std::string err;
};

// The game, headless with an empty script; `before` goes in front of the command (a folder change, env, strace).
inline GameRun RunGame(const std::string& arguments, const std::string& before = "") {
    const std::string command =
        before + " timeout 60 " + LUSTRA_EXE + " --headless " + arguments + " --script /dev/null 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string err;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) err.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

}  // namespace StoreTest
