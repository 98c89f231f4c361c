// Another program holding a write lock on the save: the game never waits for it. The changes stay in memory as on
// a full disk, the player hears that another program holds the file, and everything is written once it lets go.
// Waiting is counted, not timed: SQLite waits for a lock only through its file layer's sleep, which this suite
// replaces with one that counts what it is asked for and returns at once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "services/TipsManager.h"

namespace {

sqlite3_vfs counting;
sqlite3_vfs* plain = nullptr;
long long askedMicroseconds = 0;

int CountedSleep(sqlite3_vfs*, int microseconds) {
    askedMicroseconds += microseconds;
    return microseconds;
}

// Every connection of this process, the game's too, opens through the counting layer.
void InstallCountingSleep() {
    if (plain) return;
    plain = sqlite3_vfs_find(nullptr);
    counting = *plain;
    counting.zName = "lustra-counting";
    counting.xSleep = CountedSleep;
    sqlite3_vfs_register(&counting, 1);
}

int Told(const std::string& text) {
    const auto& shown = UniversalPlugins::CommonToolComponents::TipsManager::instance->shown;
    return static_cast<int>(std::count(shown.begin(), shown.end(), text));
}

constexpr const char* kBusy =
    "Could not save your progress: another program is using the save file. Close it and the game saves again.";
constexpr const char* kFull = "Could not save your progress. Free up some storage space.";

class ForeignLock : public LustraTest::GameHarness {
protected:
    sqlite3* other = nullptr;
    void SetUp() override {
        InstallCountingSleep();
        GameHarness::SetUp();
    }
    void TearDown() override { Release(); }
    std::string Db() const { return Quillon::Lustra::HeadlessGame::StorePath(dir->str()); }
    // A key as it lies in the file, or nothing.
    std::string OnDisk(const std::string& key) const {
        const auto prefs = LustraTest::ReadPrefs(Db());
        const auto found = prefs.find(key);
        return found == prefs.end() ? "" : found->second;
    }
    // Another program takes the file's write lock and keeps it.
    void Hold() {
        ASSERT_EQ(sqlite3_open(Db().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Release() {
        if (!other) return;
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        other = nullptr;
    }
};

}  // namespace

TEST_F(ForeignLock, NoFrameWaitsAndTheChangesAreWrittenOnceItLetsGo) {
    Advance(1);
    data().guide = 5;
    data().AddCoins(1e6);
    Hold();
    askedMicroseconds = 0;
    // Purchases (the save and an analytics event each), the autosave, a pause with its reminders, a resume.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
        Advance(0.5);
    }
    Advance(31);
    rt().Pause(true);
    rt().Pause(false);
    Advance(1);
    EXPECT_EQ(askedMicroseconds, 0) << "a frame waited for the store";
    EXPECT_EQ(Told(kBusy), 1);
    EXPECT_EQ(Told(kFull), 0) << "the player is told to free space that is not missing";
    const std::string held = data().jewelString;
    ASSERT_NE(OnDisk("jewelString"), held);  // nothing reached the file yet

    Release();
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    Advance(0.5);
    data().SaveData();
    EXPECT_EQ(OnDisk("jewelString"), data().jewelString) << "written once it let go";
    EXPECT_NE(data().jewelString, held);
}

// A start while another program holds the file: it plays at once on the stored game, and no step waits.
TEST_F(ForeignLock, AStartDoesNotWait) {
    Advance(1);
    data().AddTickets(7);
    Restart();
    Hold();
    game.reset();
    askedMicroseconds = 0;
    Start();
    Advance(2);
    EXPECT_EQ(askedMicroseconds, 0) << "the start waited for the store";
    EXPECT_EQ(data().tickets, 7);
}
