/*
 * Opens or creates a SQLite database file and sets how its connection waits and syncs.
 */
#include "platform/sqlite/SideConnection.h"

#include <sqlite3.h>

namespace Engine::Sqlite {

sqlite3* OpenSideConnection(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle to release.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return db;
}

}  // namespace Engine::Sqlite
