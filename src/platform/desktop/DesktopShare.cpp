#include "platform/desktop/DesktopShare.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

namespace Engine::Desktop {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The pictures line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::string FromUserDirs(const std::string& home) {
    const std::string config = Env("XDG_CONFIG_HOME");
    const std::string base = !config.empty() && config[0] == '/' ? config : home + "/.config";
    std::ifstream file(base + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string path = line.substr(key.size(), line.size() - key.size() - 1);
        if (path.rfind("$HOME", 0) == 0) path = home + path.substr(5);
        return path.empty() || path[0] != '/' ? "" : path;
    }
    return "";
}

// The game's pictures are "lustra-<file>.png"; each is written first as a hidden draft ".<name>.<8 hex digits>".
constexpr std::string_view kPrefix = "lustra-", kKind = ".png";
constexpr size_t kSuffixDigits = 8;

// A name for the picture's draft that nothing else in the folder uses yet.
std::string DraftName(const std::string& name, std::mt19937& random) {
    char suffix[kSuffixDigits + 1];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    return "." + name + "." + suffix;
}

// Whether `entry` is a name DraftName makes for one of the game's pictures, and nothing else.
bool IsDraftName(std::string_view entry) {
    const size_t head = 1 + kPrefix.size(), tail = kKind.size() + 1 + kSuffixDigits;
    if (entry.size() <= head + tail || entry[0] != '.' || entry.substr(1, kPrefix.size()) != kPrefix) return false;
    const std::string_view suffix = entry.substr(entry.size() - kSuffixDigits);
    const bool hex = std::all_of(suffix.begin(), suffix.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return hex && entry[entry.size() - kSuffixDigits - 1] == '.' &&
           entry.substr(entry.size() - tail, kKind.size()) == kKind &&
           entry.substr(head, entry.size() - head - tail).find('/') == std::string_view::npos;
}

// Drafts a killed writer left behind: plain files of the draft names only, never what a link points to. The caller
// holds the folder's lock alone, so no draft of a running writer is among them.
void RemoveLeftDrafts(int dir) {
    const int listing = dup(dir);
    DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) close(listing);
        return;
    }
    std::vector<std::string> drafts;
    while (const dirent* entry = readdir(entries)) {
        struct stat about {};
        if (IsDraftName(entry->d_name) && fstatat(dir, entry->d_name, &about, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(about.st_mode))
            drafts.emplace_back(entry->d_name);
    }
    closedir(entries);
    for (const std::string& draft : drafts) unlinkat(dir, draft.c_str(), 0);
}

}  // namespace

// The folder is the player's, and anything may already sit at the picture's name: a link to another file, a second
// name of another file, a folder or a FIFO. So nothing is ever opened at that name: the picture is written to a new
// file of its own (created, never followed) and renamed over the name, which replaces a link or a second name
// instead of writing through it.
ShareSheet::PictureShare::Outcome DesktopShare::WriteInFolder(const std::string& folder, const std::string& name,
                                                              const std::string& bytes) {
    using Outcome = PictureShare::Outcome;
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Outcome::NoFolder;
    // Every writer of the game holds the folder's lock shared while its draft exists (a kill lets it go); one that
    // gets it alone knows every draft there was left by a kill. Where the folder takes no lock, nothing is removed.
    // The game never waits for the lock: another program could hold it for as long as it likes.
    if (flock(dir, LOCK_EX | LOCK_NB) == 0) RemoveLeftDrafts(dir);
    flock(dir, LOCK_SH | LOCK_NB);
    std::mt19937 random(std::random_device{}());
    std::string draft;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        draft = DraftName(name, random);
        fd = openat(dir, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        close(dir);
        return error == EACCES || error == EROFS || error == EPERM ? Outcome::NoFolder : Outcome::NotWritten;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // On the disk before it takes the name, so that a crash never leaves an empty picture in place of the last one.
    const bool whole = done == bytes.size() && fdatasync(fd) == 0;
    close(fd);
    const bool placed = whole && renameat(dir, draft.c_str(), dir, name.c_str()) == 0;
    if (!placed) unlinkat(dir, draft.c_str(), 0);
    close(dir);
    return placed ? Outcome::Kept : Outcome::NotWritten;
}

std::optional<std::string> DesktopShare::PicturesFolder() {
    const std::string set = Env("XDG_PICTURES_DIR");
    if (!set.empty() && set[0] == '/') return set;
    const std::string home = Env("HOME");
    if (home.empty() || home[0] != '/') return std::nullopt;
    const std::string named = FromUserDirs(home);
    return named.empty() ? home + "/Pictures" : named;
}

ShareSheet::PictureShare DesktopShare::SharePicture(const std::string& pngFile) {
    using Outcome = PictureShare::Outcome;
    const std::optional<std::string> folder = PicturesFolder();
    if (!folder) return {Outcome::NoFolder, ""};
    std::error_code made;
    std::filesystem::create_directories(*folder, made);
    std::ifstream source(pngFile, std::ios::binary);
    if (!source.is_open()) return {Outcome::NotWritten, *folder};
    const std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    const std::string name = std::string(kPrefix) + std::filesystem::path(pngFile).filename().string();
    const Outcome outcome = WriteInFolder(*folder, name, bytes);
    if (outcome != Outcome::Kept) return {outcome, *folder};
    const std::string target = *folder + "/" + name;
    shared.push_back("picture " + target);
    return {Outcome::Kept, target};
}

SharedText DesktopShare::ShareText(const std::string& text) {
    if (!clipboard->SetText(text)) return SharedText::Failed;
    shared.push_back("text " + text);
    return SharedText::Clipboard;
}

}  // namespace Engine::Desktop
