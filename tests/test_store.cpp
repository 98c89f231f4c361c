// The preferences store on SQLite: values by kind, durability, and files it must never touch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "platform/sqlite/SqlitePrefs.h"

using Engine::SqlitePrefs;
using LustraTest::TempDir;

namespace {
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(Store, ValuesByKindWithDefaults) {
    TempDir dir;
    SqlitePrefs prefs(dir.str() + "/p.db");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_EQ(prefs.GetString("missing", "null"), "null");
    prefs.SetInt("tickets", 42);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("coins", "20000");
    EXPECT_EQ(prefs.GetInt("tickets", 0), 42);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume", 0), 0.5f);
    EXPECT_EQ(prefs.GetString("coins", ""), "20000");
    // A value read as another kind gives the default, as a phone's preferences do.
    EXPECT_EQ(prefs.GetInt("coins", -1), -1);
    EXPECT_EQ(prefs.GetString("tickets", "x"), "x");
    prefs.SetInt("tickets", 43);
    EXPECT_EQ(prefs.GetInt("tickets", 0), 43);
    prefs.DeleteKey("tickets");
    EXPECT_FALSE(prefs.HasKey("tickets"));
}

TEST(Store, WritesSurviveReopeningAndKeysAreText) {
    TempDir dir;
    const std::string path = dir.str() + "/p.db";
    {
        SqlitePrefs prefs(path);
        prefs.SetString("jewelString", "3,0,0,0");
        prefs.BeginBatch();
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.EndBatch();
    }
    SqlitePrefs again(path);
    EXPECT_EQ(again.GetString("jewelString", ""), "3,0,0,0");
    EXPECT_EQ(again.GetInt("b", 0), 2);

    // Readable by any SQLite tool: one table, one row per key.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), typeof(min(key)) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "text");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST(Store, RefusesFilesThatAreNotItsOwnAndLeavesThemAlone) {
    TempDir dir;
    const std::string text = dir.str() + "/notes.db";
    std::ofstream(text) << "these are not preferences, just a text file that happens to be here\n";
    const std::string other = dir.str() + "/other.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(other.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE photos(id INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string damaged = dir.str() + "/damaged.db";
    {
        SqlitePrefs prefs(damaged);
        for (int i = 0; i < 200; ++i) prefs.SetString("k" + std::to_string(i), std::string(200, 'x'));
    }
    {
        std::string bytes = ReadFile(damaged);
        for (size_t i = 4096; i < bytes.size() && i < 8192; ++i) bytes[i] = static_cast<char>(0x5A);
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
        std::filesystem::remove(damaged + "-wal");
        std::filesystem::remove(damaged + "-shm");
    }
    for (const std::string& path : {text, other, damaged}) {
        const std::string before = ReadFile(path);
        try {
            SqlitePrefs prefs(path);
            ADD_FAILURE() << "opened " << path;
        } catch (const Engine::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadFile(path), before) << path;
    }
}
