#include "platform/sqlite/SideFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <vector>

#include "platform/Log.h"
#include "platform/sqlite/StoreIdentity.h"

namespace Engine::Sqlite {
namespace {

namespace fs = std::filesystem;

constexpr int kVersion = 1;

// Creation order is the order sqlite_master keeps them in, which is how a file is recognised as ours.
std::vector<std::string> Schema() {
    return {
        "CREATE TABLE analytics_events(id INTEGER PRIMARY KEY, time REAL NOT NULL, name TEXT NOT NULL, "
        "parameter TEXT NOT NULL, value REAL NOT NULL)",
        "CREATE TABLE analytics_user(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
        "CREATE TABLE pending_reminders(id INTEGER PRIMARY KEY, time REAL NOT NULL, channel TEXT NOT NULL, "
        "title TEXT NOT NULL, text TEXT NOT NULL)",
        // Events only grow, one a new id: the oldest go as each new one comes past the cap.
        "CREATE TRIGGER analytics_cap AFTER INSERT ON analytics_events BEGIN DELETE FROM analytics_events WHERE id "
        "<= NEW.id - " +
            std::to_string(SideFile::kMaxEvents) + "; END",
    };
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += part + ";";
    return out;
}

// The first column of each row of `sql` as text; `ok` is false when the query fails (a damaged file).
std::vector<std::string> Rows(sqlite3* db, const char* sql, bool& ok) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (result == SQLITE_OK && (result = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? text : "");
        result = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    ok = ok && result == SQLITE_DONE;
    return rows;
}

}  // namespace

std::string SideFile::Beside(const std::string& savePath) {
    return (fs::path(savePath).parent_path() / "lustra-side.db").string();
}

SideFile::SideFile(const std::string& file) : path(file) {
    const std::string problem = Open();
    if (problem.empty()) return;
    const int error = connection ? sqlite3_errcode(connection) & 0xff : SQLITE_OK;
    Close();
    // Another program holding the file is no damage: it is left alone, and the services on it rest this run.
    if (error == SQLITE_BUSY || error == SQLITE_LOCKED) {
        Log::Warning("the side file " + path + " is in use by another program: analytics and reminders rest this run");
        return;
    }
    Log::Warning("the side file " + path + " " + problem + ": it is made anew (the save is not touched)");
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix, ec);
    wasRemade = true;
    if (const std::string again = Open(); !again.empty()) {
        Close();
        Log::Warning("cannot make the side file " + path + ": " + again + "; analytics and reminders stay off");
    }
}

SideFile::~SideFile() { Close(); }

void SideFile::Close() {
    sqlite3_close(connection);
    connection = nullptr;
}

// Empty when the file is ours and whole (or new and now made), else what is wrong with it.
std::string SideFile::Open() {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) return "is not an ordinary file";
    if (fs::exists(status) && static_cast<long long>(fs::file_size(path, ec)) > kMaxBytes) return "is too large";
    const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) return "cannot be opened (" + SqliteReason(connection, opened) + ")";
    // Nothing here may make a frame wait: a write another program holds the file against is given up.
    sqlite3_busy_timeout(connection, 0);
    sqlite3_exec(connection, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    bool ok = true;
    if (Rows(connection, "PRAGMA quick_check", ok) != std::vector<std::string>{"ok"} || !ok) return "is damaged";
    const auto version = Rows(connection, "PRAGMA user_version", ok);
    const auto schema = Rows(connection, "SELECT sql FROM sqlite_master WHERE sql NOT NULL ORDER BY rowid", ok);
    if (!ok) return "is damaged";
    const bool blank = schema.empty() && version == std::vector<std::string>{"0"};
    if (!blank && (version != std::vector<std::string>{std::to_string(kVersion)} || schema != Schema()))
        return "is not the game's";
    bool wal = false;
    for (const std::string& mode : Rows(connection, "PRAGMA journal_mode=WAL", ok)) wal = mode == "wal";
    if (!wal) return "cannot keep a write-ahead journal";
    if (!blank) return "";
    const std::string make =
        "BEGIN IMMEDIATE;" + Joined(Schema()) + "PRAGMA user_version=" + std::to_string(kVersion) + ";COMMIT";
    if (const int made = sqlite3_exec(connection, make.c_str(), nullptr, nullptr, nullptr); made != SQLITE_OK) {
        const std::string why = SqliteReason(connection, sqlite3_extended_errcode(connection));
        if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        return "cannot be made (" + why + ")";
    }
    return "";
}

}  // namespace Engine::Sqlite
