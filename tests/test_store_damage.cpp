// Damaged, foreign and misplaced save files: the game refuses each with one clear line and exit status 3 and
// leaves every byte as it was, or (where the file can be used safely) plays.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <random>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "test_store_kit.h"

namespace fs = std::filesystem;
using namespace StoreTest;

namespace {

// A save as the game writes it: a short session, then the quit; with a long board text, as a board of many
// slots writes, so that the save spans several pages and a cut at a page's end loses some of them.
const std::string& GoodStore() {
    static const std::string bytes = [] {
        LustraTest::TempDir dir;
        {
            Quillon::Lustra::HeadlessGame::Options options;
            options.dataDir = dir.str();
            options.clock = LustraTest::kClock;
            options.assetDir = LUSTRA_ASSET_DIR;
            Quillon::Lustra::HeadlessGame game(options);
            game.Advance(1);
            game.runtime().Quit();
        }
        std::string board = "0";
        for (int slot = 1; slot < 8000; ++slot) board += ",0";
        LustraTest::WritePrefs((dir.path / "lustra.db").string(), {{"boxString", board}});
        return ReadBytes(dir.path / "lustra.db");
    }();
    return bytes;
}

fs::path Store(const fs::path& dir) { return dir / "lustra.db"; }

void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What a refused start must leave as it was: every file's bytes, and the shared memory beside a journal (readers'
// marks, not the save) only by its presence.
std::map<std::string, std::string> Kept(const fs::path& dir) {
    auto files = Contents(dir);
    if (const auto shm = files.find("lustra.db-shm"); shm != files.end()) shm->second = "present";
    return files;
}

std::string DataDir(const fs::path& dir) { return "--data-dir " + dir.string(); }

std::string Truncated(const fs::path& dir, size_t length) {
    WriteBytes(Store(dir), GoodStore().substr(0, length));
    return DataDir(dir);
}

struct Case {
    const char* name;
    std::function<std::string(const fs::path&)> prepare;  // lays out the folder; the game's arguments
    const char* refusal;                                  // a part of the one-line message; nullptr: the game plays
};

const Case kCases[] = {
    {"cut to 10 bytes", [](const fs::path& d) { return Truncated(d, 10); }, "not a Lustra save"},
    {"cut to 100 bytes", [](const fs::path& d) { return Truncated(d, 100); }, "damaged"},
    {"cut inside the first page", [](const fs::path& d) { return Truncated(d, 1000); }, "damaged"},
    {"cut to the first page", [](const fs::path& d) { return Truncated(d, 4096); }, "damaged"},
    {"cut to two pages", [](const fs::path& d) { return Truncated(d, 8192); }, "damaged"},
    {"cut by one byte", [](const fs::path& d) { return Truncated(d, GoodStore().size() - 1); }, "damaged"},
    {"random bytes",
     [](const fs::path& d) {
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         WriteBytes(Store(d), bytes);
         return DataDir(d);
     },
     "not a Lustra save"},
    // What a kill before the first write leaves: a new store.
    {"zero length", [](const fs::path& d) { return Truncated(d, 0); }, nullptr},
    {"a foreign database",
     [](const fs::path& d) {
         Sql(Store(d), "CREATE TABLE photos(id INTEGER PRIMARY KEY, taken REAL); INSERT INTO photos VALUES(1, 2.5)");
         return DataDir(d);
     },
     "not a Lustra save"},
    {"a prefs table of another shape",
     [](const fs::path& d) {
         Sql(Store(d),
             "CREATE TABLE prefs(name TEXT, score INTEGER); PRAGMA application_id=1282765684; "
             "PRAGMA user_version=1");
         return DataDir(d);
     },
     "another shape"},
    {"a newer schema version",
     [](const fs::path& d) {
         WriteBytes(Store(d), GoodStore());
         Sql(Store(d), "PRAGMA journal_mode=DELETE; PRAGMA user_version=2");
         return DataDir(d);
     },
     "newer version"},
    // As a newer version leaves it when killed: its last commit still in the write-ahead journal.
    {"a newer schema version with its journal",
     [](const fs::path& d) {
         WriteBytes(Store(d), GoodStore());
         sqlite3* db = nullptr;
         sqlite3_open(Store(d).c_str(), &db);
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA user_version=2", nullptr, nullptr, nullptr);
         for (const char* suffix : {"", "-wal", "-shm"})
             fs::copy_file(Store(d).string() + suffix, d / (std::string("kept") + suffix));
         sqlite3_close(db);
         for (const char* suffix : {"", "-wal", "-shm"})
             fs::rename(d / (std::string("kept") + suffix), Store(d).string() + suffix);
         return DataDir(d);
     },
     "newer version"},
    {"a read-only file",
     [](const fs::path& d) {
         WriteBytes(Store(d), GoodStore());
         fs::permissions(Store(d), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return DataDir(d);
     },
     "the file is read-only"},
    {"a read-only folder",
     [](const fs::path& d) {
         WriteBytes(Store(d), GoodStore());
         fs::permissions(d, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         return DataDir(d);
     },
     "folder is read-only"},
    {"a folder in the file's place",
     [](const fs::path& d) {
         fs::create_directory(Store(d));
         return DataDir(d);
     },
     "a folder is in its place"},
    {"a FIFO in the file's place",
     [](const fs::path& d) {
         mkfifo(Store(d).c_str(), 0644);
         return DataDir(d);
     },
     "not an ordinary file"},
    {"--data-dir naming a file",
     [](const fs::path& d) {
         WriteBytes(d / "notes.txt", "a shopping list\n");
         return DataDir(d / "notes.txt");
     },
     "not a folder"},
    {"no home and no --data-dir", [](const fs::path&) { return std::string(); }, "HOME is not set"},
};

}  // namespace

TEST(StoreDamage, EachCaseIsRefusedCleanlyAndLeftAsItWas) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LustraTest::TempDir dir;
        const std::string arguments = c.prepare(dir.path);
        const auto before = Kept(dir.path);
        const GameRun run = RunGame(arguments, "cd " + dir.str() + " && env -u HOME -u XDG_DATA_HOME");
        fs::permissions(dir.path, fs::perms::owner_all, fs::perm_options::add);
        if (!c.refusal) {
            EXPECT_EQ(run.status, 0) << run.err;
            const std::string bytes = ReadBytes(Store(dir.path));
            ASSERT_GT(bytes.size(), 72u);
            EXPECT_EQ(bytes.substr(68, 4), "Lust");  // the application id: the store is the game's now
            continue;
        }
        EXPECT_EQ(run.status, 3) << run.err;
        EXPECT_EQ(run.err.rfind("lustra: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("not an error"), std::string::npos) << run.err;
        EXPECT_EQ(Kept(dir.path), before);
    }
}

// The XDG rules make a relative XDG_DATA_HOME invalid: the save goes to ~/.local/share, never under the folder
// the game was started in.
TEST(StoreDamage, ARelativeDataHomeIsIgnored) {
    LustraTest::TempDir home, start;
    const GameRun run = RunGame("", "cd " + start.str() + " && env HOME=" + home.str() + " XDG_DATA_HOME=saves");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(home.path / ".local/share/lustra/lustra.db"));
    EXPECT_TRUE(Contents(start.path).empty());
}
