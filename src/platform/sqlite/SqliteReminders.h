#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Notifications.h"

struct sqlite3;

namespace Engine::Sqlite {

class SideFile;

// The desktop's notification service: the pending reminders live in table `pending_reminders` of the side file
// (time, channel, title, text), so they outlast the run; the desktop shows those that fall due.
class SqliteReminders final : public Notifications {
public:
    struct Pending {
        double time;
        std::string channel, title, text;
    };
    explicit SqliteReminders(const SideFile& side);
    SqliteReminders(const SqliteReminders&) = delete;
    SqliteReminders& operator=(const SqliteReminders&) = delete;

    void RegisterChannel(const Channel& channel) override;
    bool Schedule(const std::string& channelId, double fireAt, const std::string& title,
                  const std::string& text) override;
    void CancelAll() override;

    // Every pending reminder, soonest first.
    std::vector<Pending> All() const;
    // Removes and returns the reminders due at `now` (local seconds), soonest first.
    std::vector<Pending> TakeDue(double now);
    // The channel a reminder was scheduled on, if it was registered in this run.
    const Channel* ChannelOf(const std::string& id) const;

private:
    std::vector<Pending> Select(const char* sql, double bound) const;
    sqlite3* db = nullptr;
    std::map<std::string, Channel> channels;
};

}  // namespace Engine::Sqlite
