// The preferences store on SQLite: values by kind, durability, and files it must never touch.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "platform/sqlite/SqlitePrefs.h"

using Engine::Sqlite::SqlitePrefs;
using LustraTest::TempDir;

namespace {
// Returns the file's raw bytes, so two calls can be compared for an exact match. A file that can't
// be opened gives an empty string instead of an error.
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
    // Setting a key again replaces its value: 42 becomes 43, and one delete then removes the key
    // completely.
    prefs.SetInt("tickets", 43);
    EXPECT_EQ(prefs.GetInt("tickets", 0), 43);
    prefs.DeleteKey("tickets");
    EXPECT_FALSE(prefs.HasKey("tickets"));
}

TEST(Store, WritesSurviveReopeningAndKeysAreText) {
    TempDir dir;
    const std::string path = dir.str() + "/p.db";
    {
        // The inner block destroys this store before the same path is opened again, so the values
        // read below come from the file and not from this object's memory.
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
    // One row answers both questions. With the keys "a", "b" and "jewelString", min(key) is "a",
    // and typeof would say "blob" if keys were bound as raw bytes.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), typeof(min(key)) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Three rows: jewelString, written alone, plus a and b from the batch.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "text");
    // The text pointer from column 1 belongs to the statement, so it is compared before this call.
    // The statement must also be finalized before sqlite3_close, which otherwise returns
    // SQLITE_BUSY.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST(Store, RefusesFilesThatAreNotItsOwnAndLeavesThemAlone) {
    TempDir dir;
    const std::string text = dir.str() + "/notes.db";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the store looks at it.
    std::ofstream(text) << "these are not preferences, just a text file that happens to be here\n";
    const std::string other = dir.str() + "/other.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(other.c_str(), &db);
        // A valid SQLite database, so the refusal has to come from what it holds and not from its
        // format.
        sqlite3_exec(db, "CREATE TABLE photos(id INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string damaged = dir.str() + "/damaged.db";
    {
        SqlitePrefs prefs(damaged);
        // 200 values of 200 characters are about 40,000 bytes, enough to push the file well past
        // the range overwritten below.
        for (int i = 0; i < 200; ++i) prefs.SetString("k" + std::to_string(i), std::string(200, 'x'));
    }
    {
        std::string bytes = ReadFile(damaged);
        // Overwrites bytes 4096 to 8191 and leaves the SQLite header at the front intact, so the
        // file still looks like a store and the damage lies deeper in.
        for (size_t i = 4096; i < bytes.size() && i < 8192; ++i) bytes[i] = static_cast<char>(0x5A);
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
        // A leftover journal could supply good copies of the overwritten pages and hide the
        // damage. Removing a file that isn't there is no error.
        std::filesystem::remove(damaged + "-wal");
        std::filesystem::remove(damaged + "-shm");
    }
    for (const std::string& path : {text, other, damaged}) {
        const std::string before = ReadFile(path);
        try {
            SqlitePrefs prefs(path);
            ADD_FAILURE() << "opened " << path;
        } catch (const Engine::Sqlite::StoreError& e) {
            // The message must name the refused file.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadFile(path), before) << path;
    }
}

namespace {

// Runs all the statements in the string. The fatal assertions need a void function and leave only
// this helper, so a failure here is recorded but the calling test goes on.
void Sql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

int PragmaOf(const std::string& file, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr);
    const int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// The value column has no declared type, so SQLite keeps each value as the integer, float or text
// it was stored as. The closing semicolon lets the cases append further statements.
constexpr const char* kPrefsTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

// Writes to regular files beyond `bytes` fail (EFBIG) while it lives: a disk that refuses, on demand.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process. With it ignored, the write itself fails and the caller sees the error.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted while the signal is still ignored.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    // A copy would restore the old limit when it ended, while the first object was still meant to
    // be in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old{};
    void (*oldHandler)(int);
};

}  // namespace

// A start killed at any point of the first start leaves one of these; each is finished into a working store.
TEST(Store, AFirstStartCutShortIsFinished) {
    const struct {
        const char* name;
        std::string sql;  // run on a new file; empty: a zero-length file
    } cases[] = {
        {"zero length", ""},
        {"switched to WAL, nothing else", "PRAGMA journal_mode=WAL;"},
        {"only the table (older builds)", kPrefsTable},
        {"the table and the id (older builds)", std::string(kPrefsTable) + "PRAGMA application_id=1282765684;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.str() + "/lustra.db";
        // SQLite takes a zero-length file for an empty database, so Sql can build on it.
        std::ofstream(path).close();
        if (!c.sql.empty()) Sql(path, c.sql);
        {
            SqlitePrefs prefs(path);
            prefs.SetInt("tickets", 3);
        }
        // 0x4C757374 is the 1282765684 that the cases write in decimal.
        EXPECT_EQ(PragmaOf(path, "PRAGMA application_id"), 0x4C757374);
        EXPECT_EQ(PragmaOf(path, "PRAGMA user_version"), 1);
        // Opens the finished file once more, which shows that the store accepts its own result.
        EXPECT_EQ(SqlitePrefs(path).GetInt("tickets", 0), 3);
    }
}

// Nothing is written to a file before it is known to be a Lustra store, not even the switch to WAL.
TEST(Store, IdentityIsReadBeforeAnyWrite) {
    const struct {
        const char* name;
        std::string sql;
        const char* reason;
    } cases[] = {
        {"our id, another prefs table", "CREATE TABLE prefs(k INTEGER, v TEXT); PRAGMA application_id=1282765684;",
         "another shape"},
        {"the same in WAL mode",
         "PRAGMA journal_mode=WAL; CREATE TABLE prefs(k INTEGER, v TEXT); PRAGMA application_id=1282765684;",
         "another shape"},
        {"a newer version in WAL mode",
         "PRAGMA journal_mode=WAL;" + std::string(kPrefsTable) +
             "PRAGMA application_id=1282765684; PRAGMA user_version=2;",
         "newer version"},
        {"no id, a table of someone else", "CREATE TABLE scores(v); INSERT INTO scores VALUES(1);",
         "not a Lustra save"},
        {"no id, our table with rows", std::string(kPrefsTable) + "INSERT INTO prefs VALUES('coins', '5');",
         "not a Lustra save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.str() + "/lustra.db";
        Sql(path, c.sql);
        // Taken after Sql has closed its connection. For the WAL cases that close merges the
        // journal into the file and removes it, so the snapshot holds everything.
        const std::string before = ReadFile(path);
        try {
            SqlitePrefs prefs(path);
            ADD_FAILURE() << "opened";
        } catch (const Engine::Sqlite::StoreError& e) {
            // Matching the reason keeps a case from passing on a refusal of some other kind.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadFile(path), before);
        // The WAL cases keep that mode in the file's header, so even an ordinary read could create
        // these two files beside it.
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    }
}

// A write the disk refuses never throws: it is kept, answers reads, goes with the next write, and the player is
// told once per run of failures.
TEST(Store, RefusedWritesAreKeptAndRetried) {
    TempDir dir;
    const std::string path = dir.str() + "/lustra.db";
    const std::string board(300000, '7');
    int told = 0;
    {
        SqlitePrefs prefs(path);
        // The counter is declared outside the block, so it outlives the store that calls back into
        // it.
        prefs.OnSaveFailed([&] { ++told; });
        prefs.SetString("coins", "100");
        // The limit applies to each file separately. The sum plus 4096 is above the present size
        // of either file, yet leaves no room for the 300,000-byte board. file_size throws if the
        // journal is missing, so this must run while the store is open.
        const auto limit = std::filesystem::file_size(path) + std::filesystem::file_size(path + "-wal") + 4096;
        {
            const FileSizeLimit full(limit);
            EXPECT_NO_THROW(prefs.SetString("board", board));
            EXPECT_EQ(told, 1);
            EXPECT_EQ(prefs.GetString("board", ""), board);
            // Small enough to fit by itself, but the kept board goes with it, so this write is
            // refused too and the count stays at 1.
            EXPECT_NO_THROW(prefs.SetInt("tickets", 5));
            prefs.BeginBatch();
            prefs.DeleteKey("coins");
            EXPECT_NO_THROW(prefs.EndBatch());
            EXPECT_EQ(told, 1);
            EXPECT_EQ(prefs.GetInt("tickets", 0), 5);
            // The row for coins is still in the file, so the kept deletion must hide it from
            // reads.
            EXPECT_FALSE(prefs.HasKey("coins"));
        }
        prefs.SetInt("level", 3);  // the disk takes writes again: everything kept goes with this one
        EXPECT_EQ(told, 1);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT group_concat(key || '=' || length(value), ' ') FROM (SELECT * FROM prefs ORDER BY key)", -1,
            &stmt, nullptr);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        // length() counts the characters of a number's text, so 3 and 5 both give 1. The absence
        // of coins shows that the kept deletion reached the file as well.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "board=300000 level=1 tickets=1");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        {
            const FileSizeLimit full(limit);
            // One character longer than the stored board, so the size checked at the end, 300,001,
            // tells the two apart.
            prefs.SetString("board", board + "8");
            EXPECT_EQ(told, 2);  // a new failure after a success
        }
    }  // closing writes what is still kept
    EXPECT_EQ(SqlitePrefs(path).GetString("board", "").size(), board.size() + 1);
}
