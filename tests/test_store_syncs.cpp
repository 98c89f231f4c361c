// A leave or a quit pays for the one synced save it needs: the side file (pending reminders, analytics events)
// never syncs, and still holds what was written. A first start pays for one finished empty save and one commit.
#include <sqlite3.h>

#include "GameHarness.h"
#include "SyncCounter.h"
#include "platform/sqlite/SideFile.h"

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

}  // namespace

// The new save is made whole under another name and moved into place (the game's own sync, not SQLite's); then
// all that the start stores goes in one commit: the journal's first sync, its folder's, and the commit's.
TEST_F(LeaveSyncs, AFirstStartStoresWhatItWritesInOneCommit) {
    EXPECT_LE(counter.Syncs(), 3);
    EXPECT_GT(Rows("prefs WHERE key = 'lastDay'", Save()), 0) << "the start's values are not on disk";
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
