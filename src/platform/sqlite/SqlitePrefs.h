#pragma once
#include <stdexcept>
#include <string>

#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The store could not be opened: not a Lustra store, damaged, or not writable. The file is left untouched.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Preferences in one SQLite file: table `prefs`, one row per key. WAL journal with full syncs, so a write
// is on disk when it returns and a killed process never corrupts the file.
class SqlitePrefs final : public Prefs {
public:
    explicit SqlitePrefs(const std::string& path);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(const std::string& key, int fallback) const override;
    long long GetInt64(const std::string& key, long long fallback) const override;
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

    // The default place: $XDG_DATA_HOME/lustra, else ~/.local/share/lustra.
    static std::string DefaultDirectory();
    static constexpr const char* kFileName = "lustra.db";

private:
    void Open();
    void Close();
    void Exec(const char* sql);
    void Write(const std::string& key, const Value& value);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    int batchDepth = 0;
};

}  // namespace Engine
