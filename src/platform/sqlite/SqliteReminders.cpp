/*
 * Keeps scheduled reminders as rows in a database whose handle comes from the side file and is not
 * closed here. Schedule adds a row, and TakeDue reads the rows that are due and then deletes them
 * under the same time bound. Channels live only in memory, so a run must register a channel before
 * it can schedule on it. Without a handle, scheduling returns false and reads come back empty.
 */
#include "platform/sqlite/SqliteReminders.h"

#include <sqlite3.h>

#include "platform/sqlite/SideFile.h"

namespace Engine::Sqlite {

namespace {

// A NULL column comes back as a null pointer, which std::string cannot be built from, so it
// becomes an empty string.
std::string Column(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

SqliteReminders::SqliteReminders(const SideFile& side) : db(side.db()) {}

void SqliteReminders::RegisterChannel(const Channel& channel) { channels[channel.id] = channel; }

const Notifications::Channel* SqliteReminders::ChannelOf(const std::string& id) const {
    const auto found = channels.find(id);
    return found == channels.end() ? nullptr : &found->second;
}

bool SqliteReminders::Schedule(const std::string& channelId, double fireAt, const std::string& title,
                               const std::string& text) {
    if (!db || !ChannelOf(channelId)) return false;
    sqlite3_stmt* insert = nullptr;
    // If this fails, the statement stays null; the binds and the step then only return error
    // codes, so the method returns false.
    sqlite3_prepare_v2(db, "INSERT INTO pending_reminders(time,channel,title,text) VALUES(?1,?2,?3,?4)", -1, &insert,
                       nullptr);
    sqlite3_bind_double(insert, 1, fireAt);
    sqlite3_bind_text(insert, 2, channelId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, title.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, text.c_str(), -1, SQLITE_TRANSIENT);
    const bool done = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
    return done;
}

void SqliteReminders::CancelAll() {
    if (db) sqlite3_exec(db, "DELETE FROM pending_reminders", nullptr, nullptr, nullptr);
}

// The query must take one number as ?1 and return time, channel, title and text in that order.
std::vector<SqliteReminders::Pending> SqliteReminders::Select(const char* sql, double bound) const {
    std::vector<Pending> found;
    sqlite3_stmt* query = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &query, nullptr) != SQLITE_OK) return found;
    sqlite3_bind_double(query, 1, bound);
    while (sqlite3_step(query) == SQLITE_ROW)
        found.push_back({sqlite3_column_double(query, 0), Column(query, 1), Column(query, 2), Column(query, 3)});
    sqlite3_finalize(query);
    return found;
}

std::vector<SqliteReminders::Pending> SqliteReminders::All() const {
    // The bound lies far beyond any real time, so the shared query with its one parameter returns
    // the whole table.
    return Select("SELECT time,channel,title,text FROM pending_reminders WHERE time < ?1 ORDER BY time, id", 1e300);
}

std::vector<SqliteReminders::Pending> SqliteReminders::TakeDue(double now) {
    // With now = 100 and rows at 90, 100 and 101, the first two are returned and deleted and 101
    // stays.
    std::vector<Pending> due =
        Select("SELECT time,channel,title,text FROM pending_reminders WHERE time <= ?1 ORDER BY time, id", now);
    if (due.empty()) return due;
    sqlite3_stmt* remove = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM pending_reminders WHERE time <= ?1", -1, &remove, nullptr);
    sqlite3_bind_double(remove, 1, now);
    const bool removed = sqlite3_step(remove) == SQLITE_DONE;
    sqlite3_finalize(remove);
    // Reminders that could not be taken off the table stay for the next look, so none is shown twice.
    if (!removed) due.clear();
    return due;
}

}  // namespace Engine::Sqlite
