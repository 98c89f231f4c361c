/*
 * Writes analytics rows through two statements prepared once on the side file's connection, which
 * is borrowed and not closed here. Both statements exist or neither does, and the dependency check
 * reports just that. Events are dropped until collection is enabled, while user rows are written
 * regardless of it.
 */
#include "platform/sqlite/SqliteAnalytics.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/sqlite/SideFile.h"

namespace Engine::Sqlite {

SqliteAnalytics::SqliteAnalytics(const SideFile& side, const WallClock& wallClock) : clock(wallClock), db(side.db()) {
    if (!db) return;
    const bool ready =
        sqlite3_prepare_v2(db, "INSERT INTO analytics_events(time,name,parameter,value) VALUES(?1,?2,?3,?4)", -1,
                           &insertEvent, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(
            db, "INSERT INTO analytics_user(key,value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET value=?2", -1,
            &upsertUser, nullptr) == SQLITE_OK;
    // If either statement fails to prepare, both go; finalizing a null one does nothing.
    if (!ready) {
        sqlite3_finalize(insertEvent);
        sqlite3_finalize(upsertUser);
        insertEvent = upsertUser = nullptr;
    }
}

// Must run before the side file closes its connection: sqlite3_close refuses while statements
// remain.
SqliteAnalytics::~SqliteAnalytics() {
    sqlite3_finalize(insertEvent);
    sqlite3_finalize(upsertUser);
}

void SqliteAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    done(insertEvent ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
}

void SqliteAnalytics::PutUser(const std::string& key, const std::string& value) {
    if (!upsertUser) return;
    sqlite3_bind_text(upsertUser, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(upsertUser, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(upsertUser);
    sqlite3_reset(upsertUser);
}

void SqliteAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The prefix keeps a property called user_id, stored as property:user_id, apart from the row
    // SetUserId writes.
    PutUser("property:" + name, value);
}
void SqliteAnalytics::SetUserId(const std::string& id) { PutUser("user_id", id); }

void SqliteAnalytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    if (!collecting) return;
    if (!insertEvent) throw std::runtime_error("the analytics table is not open");
    sqlite3_bind_double(insertEvent, 1, clock.LocalSeconds());
    sqlite3_bind_text(insertEvent, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insertEvent, 3, parameter.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insertEvent, 4, value);
    const int result = sqlite3_step(insertEvent);
    // Reset before the check, so a throw leaves the statement ready for the next event;
    // sqlite3_errmsg still describes the failed step.
    sqlite3_reset(insertEvent);
    if (result != SQLITE_DONE) throw std::runtime_error(std::string("cannot write the event: ") + sqlite3_errmsg(db));
}

}  // namespace Engine::Sqlite
