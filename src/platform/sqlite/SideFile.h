#pragma once
#include <array>
#include <string>

struct sqlite3;

namespace Engine::Sqlite {

// The tables kept beside the save (analytics events, pending reminders) live in a file of their own, checked on
// its own: nothing in them is the player's progress, so a damaged, foreign or oversized side file is set aside
// and made anew instead of stopping a start, and its commits never sync the disk (a kill keeps them whole; a
// power cut at worst costs the file, which the next start then makes anew). Its folder is the save's, under the
// save's lock.
class SideFile {
public:
    explicit SideFile(const std::string& path);
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    // The open file, or nullptr when none could be made (the services on it then stay off).
    sqlite3* db() const { return connection; }
    // Whether this start found the file unusable and made it anew.
    bool remade() const { return wasRemade; }

    // The side file of the save at `savePath`: lustra-side.db in the same folder.
    static std::string Beside(const std::string& savePath);
    // The oldest analytics events go once this many are kept.
    static constexpr int kMaxEvents = 10000;
    // A file larger than this is not one the game wrote: checking it would slow the start.
    static constexpr long long kMaxBytes = 8LL << 20;
    // The tables, as an older save also held them in its own file (same names, same columns).
    static constexpr std::array<const char*, 3> kTables = {"analytics_events", "analytics_user", "pending_reminders"};

private:
    std::string Open();
    void Close();

    std::string path;
    sqlite3* connection = nullptr;
    bool wasRemade = false;
};

}  // namespace Engine::Sqlite
