// A leave or a quit pays for the one synced save it needs: the side file (pending reminders, analytics events)
// never syncs, and still holds what was written. A first start pays for one commit that puts the new save in place.
#include <sqlite3.h>

#include <fstream>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "SyncCounter.h"
#include "platform/sqlite/SideFile.h"
#include "test_store_kit.h"

using namespace LustraTest;

namespace {

class LeaveSyncs : public GameHarness {
protected:
    SyncCounter counter;
    void SetUp() override {
        counter.Install();
        GameHarness::SetUp();
    }
    void TearDown() override {
        game.reset();
        counter.Uninstall();
    }
    std::string Save() const { return dir->str() + "/lustra.db"; }
    int Rows(const char* table, const std::string& file = "") {
        sqlite3* db = nullptr;
        const std::string path = file.empty() ? Engine::Sqlite::SideFile::Beside(Save()) : file;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &count, nullptr);
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    }
};

// The first start, left at its first frame (the consent form not answered).
class FirstStartSyncs : public LeaveSyncs {
protected:
    FirstStartSyncs() { answerConsent = false; }
};

}  // namespace

// All that the start stores goes into the new save before it is moved into place (the game's own syncs, not
// SQLite's, counted below): no journal is synced.
TEST_F(FirstStartSyncs, AFirstStartStoresWhatItWritesInOneCommit) {
    EXPECT_EQ(counter.Syncs(), 0);
    EXPECT_GT(Rows("prefs WHERE key = 'lastDay'", Save()), 0) << "the start's values are not on disk";
}

// Every sync the process makes on a first start, seen by the system: the finished file's, then its folder's once it
// has its name. A kill at either is tried by the kill suites.
TEST(FirstStartOnDisk, TwoSyncsPutTheWholeStartInPlace) {
    if (std::system("strace -V >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh)";
    TempDir dir;
    const std::string save = dir.str() + "/save";
    std::filesystem::create_directory(save);
    const std::string trace = dir.str() + "/syncs.trace";
    const auto run =
        StoreTest::RunGame("--data-dir " + save, "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -y -o " + trace +
                                                     " -e trace=fsync,fdatasync,sync_file_range,syncfs,sync,msync");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> syncs;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.find("sync") != std::string::npos) syncs.push_back(line.substr(line.find(' ') + 1));
    ASSERT_EQ(syncs.size(), 2u) << ::testing::PrintToString(syncs);
    EXPECT_NE(syncs[0].find("<" + save + "/lustra.db-new>"), std::string::npos) << syncs[0];
    EXPECT_NE(syncs[1].find("<" + save + ">"), std::string::npos) << syncs[1];
    EXPECT_FALSE(Query(save + "/lustra.db", "SELECT value FROM prefs WHERE key = 'lastDay'").empty());
}

TEST_F(LeaveSyncs, ALeaveSyncsOnceWhileItSetsEightReminders) {
    Advance(2);
    const int before = counter.Syncs();
    rt().Pause(true);
    EXPECT_EQ(game->reminders().All().size(), 8u);
    EXPECT_LE(counter.Syncs() - before, 1);
}

// The quit's save, then the close folding the journal back into the one file: its journal and the file.
TEST_F(LeaveSyncs, AQuitSyncsTheSaveAndTheFoldAndKeepsWhatItScheduled) {
    Advance(2);
    const int before = counter.Syncs();
    rt().Quit();
    game.reset();
    EXPECT_LE(counter.Syncs() - before, 3);
    EXPECT_FALSE(std::filesystem::exists(dir->str() + "/lustra.db-wal"));
    EXPECT_EQ(Rows("pending_reminders"), 8);
    EXPECT_GT(Rows("analytics_events"), 0);
}
