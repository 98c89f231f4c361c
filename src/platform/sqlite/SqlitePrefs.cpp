#include "platform/sqlite/SqlitePrefs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

constexpr int kApplicationId = 0x4C757374;  // "Lust"
constexpr int kSchemaVersion = 1;

int PragmaInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

bool TableExists(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'", -1, &stmt,
                           nullptr) == SQLITE_OK)
        found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

}  // namespace

std::string SqlitePrefs::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lustra";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/lustra";
}

SqlitePrefs::SqlitePrefs(const std::string& file) : path(file) {
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

void SqlitePrefs::Open() {
    const bool existed = std::filesystem::exists(path) && std::filesystem::file_size(path) > 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        Fail("cannot open");
    sqlite3_busy_timeout(db, 2000);
    // A file that is not a database, or a database of something else, is never touched.
    const int appId = PragmaInt(db, "PRAGMA application_id");
    if (appId < 0) Fail("the file is not a readable database");
    if (existed && appId != kApplicationId) Fail("the file is not a Lustra store");
    {
        sqlite3_stmt* check = nullptr;
        std::string verdict;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
        if (verdict != "ok") Fail("the file is damaged");
    }
    if (existed && !TableExists(db)) Fail("the file is damaged (no preferences table)");
    if (existed && PragmaInt(db, "PRAGMA user_version") > kSchemaVersion)
        Fail("the store was written by a newer Lustra");
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    if (!existed) {
        Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
        Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    }
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key=?1", -1, &selectStmt, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO prefs(key,value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET value=?2",
                           -1, &upsertStmt, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key=?1", -1, &deleteStmt, nullptr) != SQLITE_OK)
        Fail("the file is damaged");
}

SqlitePrefs::~SqlitePrefs() {
    while (batchDepth > 0) EndBatch();
    Close();
}

void SqlitePrefs::Close() {
    sqlite3_finalize(selectStmt);
    sqlite3_finalize(upsertStmt);
    sqlite3_finalize(deleteStmt);
    sqlite3_close(db);
    selectStmt = upsertStmt = deleteStmt = nullptr;
    db = nullptr;
}

void SqlitePrefs::Fail(const std::string& what) const {
    const std::string message = sqlite3_errmsg(db);
    throw StoreError("cannot use the save file " + path + ": " + what + " (" + message + ")");
}

void SqlitePrefs::Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(std::string("cannot run ") + sql);
}

std::optional<Prefs::Value> SqlitePrefs::Raw(const std::string& key) const {
    sqlite3_reset(selectStmt);
    sqlite3_bind_text(selectStmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> out;
    if (sqlite3_step(selectStmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(selectStmt, 0)) {
            case SQLITE_INTEGER: out = static_cast<long long>(sqlite3_column_int64(selectStmt, 0)); break;
            case SQLITE_FLOAT: out = sqlite3_column_double(selectStmt, 0); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStmt, 0));
                out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(selectStmt, 0)));
            }
        }
    }
    sqlite3_reset(selectStmt);
    return out;
}

// Each getter answers only for a value of its own kind, as a phone's preferences do.
int SqlitePrefs::GetInt(const std::string& key, int fallback) const {
    const auto v = Raw(key);
    return v && std::holds_alternative<long long>(*v) ? static_cast<int>(std::get<long long>(*v)) : fallback;
}

long long SqlitePrefs::GetInt64(const std::string& key, long long fallback) const {
    const auto v = Raw(key);
    return v && std::holds_alternative<long long>(*v) ? std::get<long long>(*v) : fallback;
}

float SqlitePrefs::GetFloat(const std::string& key, float fallback) const {
    const auto v = Raw(key);
    return v && std::holds_alternative<double>(*v) ? static_cast<float>(std::get<double>(*v)) : fallback;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& fallback) const {
    const auto v = Raw(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : fallback;
}

void SqlitePrefs::Write(const std::string& key, const Value& value) {
    sqlite3_reset(upsertStmt);
    sqlite3_bind_text(upsertStmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* i = std::get_if<long long>(&value)) sqlite3_bind_int64(upsertStmt, 2, *i);
    if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(upsertStmt, 2, *d);
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsertStmt, 2, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(upsertStmt);
    sqlite3_reset(upsertStmt);
    if (rc != SQLITE_DONE) Fail("cannot write " + key);
}

void SqlitePrefs::SetInt(const std::string& key, int value) { Write(key, static_cast<long long>(value)); }
void SqlitePrefs::SetFloat(const std::string& key, float value) { Write(key, static_cast<double>(value)); }
void SqlitePrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }
bool SqlitePrefs::HasKey(const std::string& key) const { return Raw(key).has_value(); }

void SqlitePrefs::DeleteKey(const std::string& key) {
    sqlite3_reset(deleteStmt);
    sqlite3_bind_text(deleteStmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(deleteStmt);
    sqlite3_reset(deleteStmt);
    if (rc != SQLITE_DONE) Fail("cannot delete " + key);
}

void SqlitePrefs::BeginBatch() {
    if (batchDepth++ == 0) Exec("BEGIN IMMEDIATE");
}

void SqlitePrefs::EndBatch() {
    if (batchDepth > 0 && --batchDepth == 0) Exec("COMMIT");
}

}  // namespace Engine
