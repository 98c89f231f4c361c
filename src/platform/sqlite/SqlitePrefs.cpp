#include "platform/sqlite/SqlitePrefs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/sqlite/StoreFiles.h"
#include "platform/sqlite/StoreIdentity.h"

namespace Engine::Sqlite {
namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// An absolute path from the environment, or nothing: a relative one would depend on the current folder.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string SqlitePrefs::DefaultDirectory() {
    if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) return std::string(xdg) + "/lustra";
    if (const char* home = AbsoluteEnv("HOME")) return std::string(home) + "/.local/share/lustra";
    throw StoreError("no place for the save file: HOME is not set to a folder (give one with --data-dir DIR)");
}

SqlitePrefs::SqlitePrefs(const std::string& file) : path(file) {
    if (const std::string problem = PlaceProblem(path); !problem.empty()) Fail(problem);
    // The lock comes first: until it is ours, every file beside the store may be another copy's, and a
    // refused start must not remove any of them.
    if (const std::string problem = lock.Take(path + ".lock"); !problem.empty()) Fail(problem);
    const StoreFiles before(path);
    try {
        Open();
    } catch (...) {
        Close();
        before.RemoveAdded();
        lock.Abandon();
        throw;
    }
}

void SqlitePrefs::Open() {
    const bool journal = Exists(path + "-journal");
    StoreIdentity identity{"", true};  // no file yet: a new store
    if (Exists(path)) {
        // A journal beside the file may hold a newer first page than the file; SQLite then has the last word.
        if (const std::string problem = HeaderProblem(path, !journal && !Exists(path + "-wal")); !problem.empty())
            Fail(problem);
        // A rollback journal left by a killed start must be played back, which only a writer can do.
        if (!journal) identity = ReadOnlyIdentity();
        if (!identity.problem.empty()) Fail(identity.problem);
    }
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) FailSqlite(opened);
    sqlite3_busy_timeout(db, 2000);
    if (journal) identity = ReadIdentity(db);
    if (!identity.problem.empty()) Fail(identity.problem);
    if (identity.unfinished)
        if (const int result = FinishSchema(db); result != SQLITE_OK) FailSqlite(result);
    UseWal();
    Prepare("SELECT value FROM prefs WHERE key=?1", selectStmt);
    Prepare("INSERT INTO prefs(key,value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET value=?2", upsertStmt);
    Prepare("DELETE FROM prefs WHERE key=?1", deleteStmt);
}

// Who wrote the file, asked on a read-only connection that never checkpoints: a refused save keeps its
// write-ahead journal as it was, and nothing is written before the file is known to be ours.
StoreIdentity SqlitePrefs::ReadOnlyIdentity() {
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (opened != SQLITE_OK) FailSqlite(opened);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 2000);
    const StoreIdentity identity = ReadIdentity(db);
    if (identity.problem.empty()) Close();  // else closed by the refusal
    return identity;
}

void SqlitePrefs::UseWal() {
    sqlite3_stmt* mode = nullptr;
    int result = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(mode);
    const bool wal = result == SQLITE_ROW &&
                     sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
    sqlite3_finalize(mode);
    if (result != SQLITE_ROW) FailSqlite(sqlite3_extended_errcode(db));
    if (!wal) Fail("cannot keep its write-ahead journal");
    if ((result = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        FailSqlite(result);
}

void SqlitePrefs::Prepare(const char* sql, sqlite3_stmt*& stmt) {
    if (const int result = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); result != SQLITE_OK) FailSqlite(result);
}

SqlitePrefs::~SqlitePrefs() {
    saveFailed = nullptr;
    batchDepth = 0;
    Flush();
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
    throw StoreError("cannot use the save file " + path + ": " + what);
}

void SqlitePrefs::FailSqlite(int result) const { Fail(SqliteReason(db, result)); }

std::optional<Prefs::Value> SqlitePrefs::Raw(const std::string& key) const {
    if (const auto waiting = pending.find(key); waiting != pending.end()) return waiting->second;
    sqlite3_reset(selectStmt);
    sqlite3_bind_text(selectStmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> out;
    if (sqlite3_step(selectStmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(selectStmt, 0)) {
            case SQLITE_INTEGER:
                out = static_cast<long long>(sqlite3_column_int64(selectStmt, 0));
                break;
            case SQLITE_FLOAT:
                out = sqlite3_column_double(selectStmt, 0);
                break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStmt, 0));
                out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(selectStmt, 0)));
            }
        }
    }
    sqlite3_reset(selectStmt);
    return out;
}

int SqlitePrefs::GetInt(const std::string& key, int fallback) const { return IntOf(Raw(key), fallback); }
float SqlitePrefs::GetFloat(const std::string& key, float fallback) const { return FloatOf(Raw(key), fallback); }
std::string SqlitePrefs::GetString(const std::string& key, const std::string& fallback) const {
    return StringOf(Raw(key), fallback);
}

void SqlitePrefs::SetInt(const std::string& key, int value) { Put(key, static_cast<long long>(value)); }
void SqlitePrefs::SetFloat(const std::string& key, float value) { Put(key, static_cast<double>(value)); }
void SqlitePrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
bool SqlitePrefs::HasKey(const std::string& key) const { return Raw(key).has_value(); }
void SqlitePrefs::DeleteKey(const std::string& key) { Put(key, std::nullopt); }

void SqlitePrefs::Put(const std::string& key, std::optional<Value> value) {
    pending.insert_or_assign(key, std::move(value));
    if (batchDepth == 0) Flush();
}

void SqlitePrefs::BeginBatch() { ++batchDepth; }

void SqlitePrefs::EndBatch() {
    if (batchDepth > 0 && --batchDepth == 0) Flush();
}

void SqlitePrefs::OnSaveFailed(std::function<void()> notice) { saveFailed = std::move(notice); }

// Everything waiting goes in one transaction; on failure it all stays waiting for the next try.
void SqlitePrefs::Flush() {
    if (pending.empty()) return;
    const std::string failure = WritePending();
    if (failure.empty()) {
        pending.clear();
        if (failing) Log::Info("the save file is written again");
        failing = false;
        return;
    }
    if (failing) return;
    failing = true;
    Log::Warning("cannot write the save file " + path + ": " + failure +
                 "; the game keeps the changes and tries again");
    if (saveFailed) saveFailed();
}

// Empty when everything waiting is committed, else why not.
std::string SqlitePrefs::WritePending() {
    int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto entry = pending.begin(); result == SQLITE_OK && entry != pending.end(); ++entry)
        result = Step(entry->second ? upsertStmt : deleteStmt, entry->first, entry->second);
    if (result == SQLITE_OK) result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return "";
    std::string reason = SqliteReason(db, sqlite3_extended_errcode(db));
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return reason;
}

int SqlitePrefs::Step(sqlite3_stmt* stmt, const std::string& key, const std::optional<Value>& value) {
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (const auto* i = std::get_if<long long>(&*value)) sqlite3_bind_int64(stmt, 2, *i);
        if (const auto* d = std::get_if<double>(&*value)) sqlite3_bind_double(stmt, 2, *d);
        if (const auto* s = std::get_if<std::string>(&*value))
            sqlite3_bind_text(stmt, 2, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    }
    const int result = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace Engine::Sqlite
