#pragma once
#include <array>
#include <string>

namespace Engine::Sqlite {

// Why the store cannot live at `path` (a folder or a FIFO in its place, a read-only file or folder), found
// without opening anything; empty when it can.
std::string PlaceProblem(const std::string& path);

// The store's file and its journals as they were before a start, noted once the save's lock is ours (before it,
// they may be another copy's); a failed start removes what it added.
class StoreFiles {
public:
    explicit StoreFiles(const std::string& store);
    void RemoveAdded() const;

private:
    static constexpr std::array<const char*, 5> kSuffixes = {"", "-journal", "-wal", "-shm", "-new"};
    std::string path;
    std::array<bool, kSuffixes.size()> existed{};
};

}  // namespace Engine::Sqlite
