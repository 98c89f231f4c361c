// The side file (analytics events, pending reminders) is nobody's progress: damage in it, or in the copies of its
// tables an older save holds, never locks the player out of the save nor stops a start, and it never grows
// without end.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <vector>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "platform/Clock.h"
#include "platform/sqlite/SideFile.h"
#include "platform/sqlite/SqliteAnalytics.h"
#include "test_store_kit.h"

namespace fs = std::filesystem;
using Engine::Sqlite::SideFile;
using LustraTest::Query;

namespace {

void Exec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Real damage: bytes overwritten inside the pages that hold `table` (all but its first), as a bad disk leaves them.
void DamagePagesOf(const std::string& file, const std::string& table) {
    const auto pages = Query(file, "SELECT pageno FROM dbstat WHERE name = '" + table + "' ORDER BY pageno");
    const int pageSize = std::stoi(Query(file, "PRAGMA page_size").at(0));
    ASSERT_GT(pages.size(), 3u) << "the table is too small to damage";
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    for (size_t i = 1; i < pages.size(); i += 2) {
        bytes.seekp((std::stoll(pages[i]) - 1) * pageSize + 8);
        bytes << std::string(static_cast<size_t>(pageSize) / 2, '\xff');
    }
}

// Events as the game logs them, straight into a table of the file.
std::string ManyEvents(const std::string& table, int count) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
           ") INSERT INTO " + table +
           "(time, name, parameter, value) SELECT 1773576000 + i, 'loading' || i, 'loading' || i, 1 FROM n";
}

class SideTables : public LustraTest::GameHarness {
protected:
    std::string Save() const { return dir->str() + "/lustra.db"; }
    std::string Side() const { return SideFile::Beside(Save()); }
    // The game closed after a first session that bought rubies' worth of progress: 77 tickets stored.
    void SetUp() override {
        GameHarness::SetUp();
        prefs().SetInt("tickets", 77);
        Advance(1);
        game.reset();
    }
    // The game starts on the folder as it is now and writes its events: nothing may stop it.
    void StartAndPlay() {
        ASSERT_NO_THROW(Start());
        Advance(1);
    }
    int SideRows(const std::string& table) { return std::stoi(Query(Side(), "SELECT count(*) FROM " + table).at(0)); }
};

}  // namespace

// Whatever is found in the side file's place, the save starts untouched and the events have a whole file again.
TEST_F(SideTables, AnUnusableSideFileIsMadeAnewAndTheSaveStarts) {
    const fs::path outside = dir->path / "elsewhere.txt";
    const struct {
        const char* name;
        std::function<void(const std::string& side)> spoil;
    } cases[] = {
        {"bytes overwritten in its events' pages",
         [](const std::string& side) {
             Exec(side, ManyEvents("analytics_events", 3000));
             DamagePagesOf(side, "analytics_events");
         }},
        {"random bytes", [](const std::string& side) { StoreTest::WriteBytes(side, std::string(8192, '\x5a')); }},
        {"another program's database",
         [](const std::string& side) {
             fs::remove(side);
             Exec(side, "CREATE TABLE photos(id INTEGER PRIMARY KEY, taken REAL)");
         }},
        {"its tables in another shape",
         [](const std::string& side) {
             Exec(side, "DROP TABLE pending_reminders; CREATE TABLE pending_reminders(id INTEGER, at TEXT)");
         }},
        {"larger than the game ever makes it",
         [](const std::string& side) { fs::resize_file(side, SideFile::kMaxBytes + 4096); }},
        {"a link to a file elsewhere",
         [&outside](const std::string& side) {
             StoreTest::WriteBytes(outside, "someone else's notes\n");
             fs::remove(side);
             fs::create_symlink(outside, side);
         }},
        {"a FIFO",
         [](const std::string& side) {
             fs::remove(side);
             ASSERT_EQ(mkfifo(side.c_str(), 0644), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(Side());
        StartAndPlay();
        EXPECT_EQ(prefs().GetInt("tickets", 0), 77);
        game.reset();
        EXPECT_EQ(LustraTest::IntegrityCheck(Save()), "ok");
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(Side())));
        EXPECT_EQ(LustraTest::IntegrityCheck(Side()), "ok");
        EXPECT_GT(SideRows("analytics_events"), 0) << "the events have nowhere to go";
        EXPECT_LT(SideRows("analytics_events"), 100) << "the old events should have gone with the old file";
        if (fs::exists(outside)) {
            EXPECT_EQ(StoreTest::ReadBytes(outside), "someone else's notes\n");
        }
    }
}

// Another program holding the side file is not damage: the file is left as it is, and the save starts.
TEST_F(SideTables, ASideFileAnotherProgramHoldsIsLeftAlone) {
    const auto before = Query(Side(), "SELECT name FROM analytics_events ORDER BY id");  // the first start's
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Side().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM pending_reminders; COMMIT",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    StartAndPlay();
    EXPECT_EQ(prefs().GetInt("tickets", 0), 77);
    game.reset();
    sqlite3_close(other);
    EXPECT_EQ(Query(Side(), "SELECT name FROM analytics_events ORDER BY id"), before)
        << "the file was made anew, or written while held";
}

// Older versions kept the side tables in the save's own file: they move out, and damage in them, which used to
// fail the whole file's check and refuse the save, costs only the damaged records.
TEST_F(SideTables, AnOlderSavesSideTablesMoveOutEvenWhenDamaged) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "whole");
        fs::remove(Side());
        Exec(Save(),
             "CREATE TABLE analytics_events(id INTEGER PRIMARY KEY, time REAL NOT NULL, name TEXT NOT NULL, "
             "parameter TEXT NOT NULL, value REAL NOT NULL);"
             "CREATE TABLE analytics_user(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
             "CREATE TABLE pending_reminders(id INTEGER PRIMARY KEY, time REAL NOT NULL, channel TEXT NOT NULL, "
             "title TEXT NOT NULL, text TEXT NOT NULL);"
             "INSERT INTO analytics_user VALUES('user_id', 'an old id');" +
                 ManyEvents("analytics_events", 3000));
        if (damaged) {
            DamagePagesOf(Save(), "analytics_events");
            ASSERT_NE(LustraTest::IntegrityCheck(Save()), "ok");
        }
        StartAndPlay();
        EXPECT_EQ(prefs().GetInt("tickets", 0), 77);
        game.reset();
        EXPECT_EQ(LustraTest::IntegrityCheck(Save()), "ok") << "the damage left with the old tables";
        EXPECT_EQ(Query(Save(), "SELECT name FROM sqlite_master WHERE type = 'table'"),
                  std::vector<std::string>{"prefs"});
        EXPECT_EQ(Query(Side(), "SELECT value FROM analytics_user WHERE key = 'user_id'").size(), 1u);
        if (!damaged) {
            EXPECT_EQ(Query(Side(), "SELECT name FROM analytics_events WHERE id = 2999"),
                      std::vector<std::string>{"loading2999"})
                << "moved under the same ids";
            EXPECT_GT(SideRows("analytics_events"), 3000) << "the old events and this start's";
        }
        StartAndPlay();  // and the next start finds nothing left to move
        EXPECT_EQ(prefs().GetInt("tickets", 0), 77);
        game.reset();
    }
}

// A save from before the reminders holds the analytics tables only: they still move out, at the first start.
TEST_F(SideTables, AnOlderSaveWithoutTheRemindersTableMovesItsAnalyticsOut) {
    fs::remove(Side());
    Exec(Save(),
         "CREATE TABLE analytics_events(id INTEGER PRIMARY KEY, time REAL NOT NULL, name TEXT NOT NULL, "
         "parameter TEXT NOT NULL, value REAL NOT NULL);"
         "CREATE TABLE analytics_user(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);" +
             ManyEvents("analytics_events", 10));
    StartAndPlay();
    game.reset();
    EXPECT_EQ(Query(Save(), "SELECT name FROM sqlite_master WHERE type = 'table'"), std::vector<std::string>{"prefs"});
    EXPECT_EQ(Query(Side(), "SELECT name FROM analytics_events WHERE id = 9"), std::vector<std::string>{"loading9"});
}

// An analytics logger that has run for years keeps the newest events only.
TEST(SideFileCap, TheOldestEventsGoPastTheCap) {
    LustraTest::TempDir dir;
    const SideFile side(SideFile::Beside(dir.str() + "/lustra.db"));
    const Engine::SystemClock clock;
    Engine::Sqlite::SqliteAnalytics analytics(side, clock);
    analytics.SetAnalyticsCollectionEnabled(true);
    const int logged = SideFile::kMaxEvents + 25;
    for (int i = 1; i <= logged; ++i) analytics.LogEvent("Merge" + std::to_string(i), "Merge", 1);
    const std::string file = SideFile::Beside(dir.str() + "/lustra.db");
    EXPECT_EQ(Query(file, "SELECT count(*) FROM analytics_events"),
              std::vector<std::string>{std::to_string(SideFile::kMaxEvents)});
    EXPECT_EQ(Query(file, "SELECT name FROM analytics_events ORDER BY id LIMIT 1"),
              std::vector<std::string>{"Merge26"});
    EXPECT_EQ(Query(file, "SELECT name FROM analytics_events ORDER BY id DESC LIMIT 1"),
              std::vector<std::string>{"Merge" + std::to_string(logged)});
}
