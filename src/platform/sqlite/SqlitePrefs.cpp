#include "platform/sqlite/SqlitePrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/sqlite/SideFile.h"
#include "platform/sqlite/StoreFiles.h"
#include "platform/sqlite/StoreIdentity.h"

namespace Engine::Sqlite {
namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// No save yet: no file, or the empty one a kill before the first write leaves, and no journal of either kind.
bool IsNew(const std::string& path) {
    std::error_code ec;
    const bool empty = !Exists(path) || std::filesystem::file_size(path, ec) == 0;
    return empty && !Exists(path + "-journal") && !Exists(path + "-wal");
}

// Puts a file's bytes, or a folder's names, on the disk; empty when done, else why not.
std::string SyncFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::strerror(errno);
    const int synced = fdatasync(fd);
    const int error = errno;
    close(fd);
    return synced == 0 ? "" : std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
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
    if (IsNew(path)) {
        // Nothing is stored yet, so what waits to be written is the whole save until the first commit places it.
        MakeNew();
        placed = false;
        return;
    }
    const bool journal = Exists(path + "-journal");
    StoreIdentity identity{"", true};  // no file, only a journal: a first start cut short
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
    Ready(true);
    if (identity.sideTables) MoveOutSideTables();
}

void SqlitePrefs::Connect(const std::string& file, bool synced) {
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (opened != SQLITE_OK) FailSqlite(opened);
    Ready(synced);
}

void SqlitePrefs::Ready(bool synced) {
    UseWal(synced);
    // From here on a write another program holds the file against fails at once and stays waiting in memory,
    // as on a full disk: no frame waits for the store.
    sqlite3_busy_timeout(db, 0);
    Prepare("SELECT value FROM prefs WHERE key=?1", selectStmt);
    Prepare("INSERT INTO prefs(key,value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET value=?2", upsertStmt);
    Prepare("DELETE FROM prefs WHERE key=?1", deleteStmt);
}

// A new save is made under another name at the start: the table, the game's id and the write-ahead journal,
// without a rollback journal or a sync of their own, so a start the disk cannot hold is refused before play.
void SqlitePrefs::MakeNew() {
    const std::string made = path + "-new";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(made + suffix, ec);  // left by a start killed while making or filling it
    const int opened = sqlite3_open_v2(made.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) FailSqlite(opened);
    int result = sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = FinishSchema(db);
    if (result != SQLITE_OK) FailSqlite(result);
    UseWal(false);
    Close();
}

// The first commit puts the new save in place: what waits goes into the file made at the start, still without
// syncs, then the file is synced once, renamed to the save's name and its folder synced. A kill before the
// rename leaves no save (the next start begins again), after it the save with the whole first commit: a first
// start is one transaction for two syncs. A step that fails keeps everything waiting for the next try.
std::string SqlitePrefs::Place(Failure& why) {
    why = Failure::NoRoom;
    const std::string made = path + "-new";
    try {
        if (!Exists(made)) MakeNew();
        Connect(made, false);
    } catch (const StoreError& e) {
        Close();
        return e.what();
    }
    std::string problem = Commit(why);
    Close();  // folds the made file's journal back into it
    if (problem.empty()) problem = SyncFile(made);
    if (problem.empty()) {
        std::error_code ec;
        std::filesystem::rename(made, path, ec);
        if (ec) return "cannot put it in place (" + ec.message() + ")";
        placed = true;
        problem = SyncFile(FolderOf(path));
    }
    return problem.empty() ? ConnectPlaced() : problem;
}

// Opens the placed save for the commits after the first; empty when done, else why not.
std::string SqlitePrefs::ConnectPlaced() {
    try {
        Connect(path, true);
    } catch (const StoreError& e) {
        Close();
        return e.what();
    }
    return "";
}

// An older save kept the analytics events and the pending reminders in its own file: they move to the side
// file, then leave the save in one commit. What cannot be read of them (damage) is dropped with them; when they
// cannot be moved for another reason (no side file, a full disk) they stay for the next start, unchecked.
void SqlitePrefs::MoveOutSideTables() {
    const std::string sidePath = SideFile::Beside(path);
    const SideFile side(sidePath);
    if (!side.db()) return;
    sqlite3_stmt* attach = nullptr;
    int attached = sqlite3_prepare_v2(db, "ATTACH ?1 AS side", -1, &attach, nullptr);
    if (attached == SQLITE_OK) {
        sqlite3_bind_text(attach, 1, sidePath.c_str(), -1, SQLITE_TRANSIENT);
        attached = sqlite3_step(attach);
    }
    sqlite3_finalize(attach);
    if (attached != SQLITE_DONE) return;
    sqlite3_exec(db, "PRAGMA side.synchronous=OFF", nullptr, nullptr, nullptr);
    bool kept = false;
    std::string drop = "BEGIN IMMEDIATE;";
    for (const char* table : SideFile::kTables) {
        // A save from before the reminders holds the analytics tables only: a table it never had has nothing to move.
        if (sqlite3_table_column_metadata(db, "main", table, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            continue;
        // The same rows under the same ids: a move cut short and done again copies nothing twice.
        const std::string copy = std::string("INSERT OR IGNORE INTO side.") + table + " SELECT * FROM main." + table;
        if (sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int error = sqlite3_extended_errcode(db) & 0xff;
            const bool damaged = error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
            Log::Warning(std::string("the save's old table ") + table +
                         (damaged ? " is damaged: what is left of it goes" : " cannot be moved yet: it stays"));
            kept = kept || !damaged;
        }
        drop += std::string("DROP TABLE IF EXISTS main.") + table + ";";
    }
    sqlite3_exec(db, "DETACH side", nullptr, nullptr, nullptr);
    if (kept) return;
    if (sqlite3_exec(db, (drop + "COMMIT").c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning("cannot take the old side tables out of the save " + path + ": " +
                     SqliteReason(db, sqlite3_extended_errcode(db)) + "; they are left unread");
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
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

void SqlitePrefs::UseWal(bool synced) {
    sqlite3_stmt* mode = nullptr;
    int result = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(mode);
    const bool wal = result == SQLITE_ROW &&
                     sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
    sqlite3_finalize(mode);
    if (result != SQLITE_ROW) FailSqlite(sqlite3_extended_errcode(db));
    if (!wal) Fail("cannot keep its write-ahead journal");
    if ((result = sqlite3_exec(db, synced ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF", nullptr, nullptr,
                               nullptr)) != SQLITE_OK)
        FailSqlite(result);
}

void SqlitePrefs::Prepare(const char* sql, sqlite3_stmt*& stmt) {
    if (const int result = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); result != SQLITE_OK) FailSqlite(result);
}

SqlitePrefs::~SqlitePrefs() {
    saveFailed = nullptr;
    batchDepth = 0;
    // The last chance to write what waits: the other program gets a moment to let go of the file.
    if (db) sqlite3_busy_timeout(db, kLastWriteWaitMs);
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
    if (!db) return std::nullopt;  // a new save not yet in place holds only what waits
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

void SqlitePrefs::OnSaveFailed(std::function<void(Failure)> notice) { saveFailed = std::move(notice); }

// Everything waiting goes in one transaction; on failure it all stays waiting for the next try.
void SqlitePrefs::Flush() {
    if (pending.empty()) return;
    Failure why = Failure::NoRoom;
    const std::string failure = WritePending(why);
    if (failure.empty()) {
        pending.clear();
        if (failing) Log::Info("the save file is written again");
        failing = false;
        return;
    }
    if (failing && why == lastFailure) return;
    failing = true;
    lastFailure = why;
    Log::Warning("cannot write the save file " + path + ": " + failure +
                 "; the game keeps the changes and tries again");
    if (saveFailed) saveFailed(why);
}

// Empty when everything waiting is committed, else why not.
std::string SqlitePrefs::WritePending(Failure& why) {
    if (!placed) return Place(why);
    if (!db)  // placed, but the connection to it could not be opened then
        if (std::string problem = ConnectPlaced(); !problem.empty()) return problem;
    return Commit(why);
}

std::string SqlitePrefs::Commit(Failure& why) {
    int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto entry = pending.begin(); result == SQLITE_OK && entry != pending.end(); ++entry)
        result = Step(entry->second ? upsertStmt : deleteStmt, entry->first, entry->second);
    if (result == SQLITE_OK) result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return "";
    const int error = sqlite3_extended_errcode(db);
    const int primary = error & 0xff;
    why = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? Failure::InUse : Failure::NoRoom;
    std::string reason = SqliteReason(db, error);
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
