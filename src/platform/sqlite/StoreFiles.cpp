/*
 * Judges from file metadata whether a store can live at a path, and lets a failed start clean up
 * after itself. The constructor notes which store files exist, and RemoveAdded deletes those that
 * did not. So the object must be made before the database is opened, or new files would count as
 * old ones and stay.
 */
#include "platform/sqlite/StoreFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Engine::Sqlite {
namespace {

namespace fs = std::filesystem;

// Writable by us, and not marked read-only by its owner (a root process would otherwise write anyway).
bool Writable(const fs::path& p) {
    struct stat info {};
    return stat(p.c_str(), &info) == 0 && (info.st_mode & 0222) != 0 && access(p.c_str(), W_OK) == 0;
}

bool Exists(const std::string& p) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link counts as existing and is
    // kept.
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

std::string PlaceProblem(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return "a folder is in its place";
    if (fs::exists(status) && !fs::is_regular_file(status)) return "it is not an ordinary file";
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent part and means the current folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "its folder does not exist";
    if (!Writable(folder)) return "its folder is read-only";
    if (fs::exists(status) && !Writable(path)) return "the file is read-only";
    return "";
}

StoreFiles::StoreFiles(const std::string& store) : path(store) {
    for (size_t i = 0; i < kSuffixes.size(); ++i) existed[i] = Exists(path + kSuffixes[i]);
}

void StoreFiles::RemoveAdded() const {
    for (size_t i = 0; i < kSuffixes.size(); ++i) {
        std::error_code ec;
        if (!existed[i]) fs::remove(path + kSuffixes[i], ec);
    }
}

}  // namespace Engine::Sqlite
