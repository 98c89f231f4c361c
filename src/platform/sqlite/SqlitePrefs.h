#pragma once
#include <map>
#include <string>

#include "platform/Prefs.h"
#include "platform/sqlite/SaveLock.h"
#include "platform/sqlite/StoreError.h"
#include "platform/sqlite/StoreIdentity.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Sqlite {

// Preferences in one SQLite file: table `prefs`, one row per key. WAL journal with full syncs, so a write
// is on disk when it returns and a killed process never corrupts the file. A new save's first write puts the
// whole file in place at once. One game at a time holds the file.
class SqlitePrefs final : public Prefs {
public:
    // Throws StoreError when the file cannot be used; a refused file is left as it was.
    explicit SqlitePrefs(const std::string& file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::optional<Value> Raw(const std::string& key) const override;
    void BeginBatch() override;
    void EndBatch() override;
    void OnSaveFailed(std::function<void(Failure)> notice) override;

    // The default place: $XDG_DATA_HOME/lustra, else ~/.local/share/lustra. Throws StoreError without a home.
    static std::string DefaultDirectory();
    static constexpr const char* kFileName = "lustra.db";
    // How long the close waits for another program holding the file, to write what is still waiting.
    static constexpr int kLastWriteWaitMs = 1000;

private:
    void Open();
    StoreIdentity ReadOnlyIdentity();
    void MakeNew();
    std::string Place(Failure& why);
    void Connect(const std::string& file, bool synced);
    std::string ConnectPlaced();
    // The write-ahead journal and the statements, on an open file.
    void Ready(bool synced);
    void MoveOutSideTables();
    // Every commit synced from here, unless `synced` is false (a file not yet in its place).
    void UseWal(bool synced);
    void Prepare(const char* sql, sqlite3_stmt*& stmt);
    void Close();
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailSqlite(int result) const;
    void Put(const std::string& key, std::optional<Value> value);
    void Flush();
    std::string WritePending(Failure& why);
    std::string Commit(Failure& why);
    int Step(sqlite3_stmt* stmt, const std::string& key, const std::optional<Value>& value);

    std::string path;
    SaveLock lock;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    int batchDepth = 0;
    bool placed = true;  // false for a new save until its first commit renames it into place
    // Writes not yet on disk: a value, or nothing for a deleted key.
    std::map<std::string, std::optional<Value>> pending;
    bool failing = false;
    Failure lastFailure = Failure::NoRoom;
    std::function<void(Failure)> saveFailed;
};

}  // namespace Engine::Sqlite
