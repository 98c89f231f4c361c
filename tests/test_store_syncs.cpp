// A leave or a quit pays for the one synced save it needs: the tables beside the save (pending reminders,
// analytics events) ride on that sync and on the store's close, and still reach the file.
#include <sqlite3.h>

#include "GameHarness.h"
#include "SyncCounter.h"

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
    int Rows(const char* table) {
        sqlite3* db = nullptr;
        sqlite3_open_v2((dir->str() + "/lustra.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &count, nullptr);
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    }
};

}  // namespace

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
