// Every key the game writes is one of the key table's, so the table's ranges and the hostile-value suite hold
// every stored value.
#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "core/StoredKeys.h"
#include "economy/LevelUpBonus.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

std::set<std::string> StoredKeyNames(const std::string& file) {
    std::set<std::string> names;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW)
            names.insert(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return names;
}

class StoredKeyTable : public Economy {};

TEST_F(StoredKeyTable, EveryKeyWrittenInPlayIsInTheTable) {
    GrowTo(6);
    data().AddTickets(20);
    data().AddStones(1, 1, 1, 1, 1, 1, 1);
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    Advance(1);
    data().levelExp = data().levelTargetExp - 1;
    Drag(0, 1);
    Advance(1);
    ASSERT_TRUE(Press("Lustra.UIHide"));  // a new level: its dialog holds the level-up back until closed
    Advance(1);
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
    Advance(1);
    ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
    ASSERT_TRUE(Press("SpeedX2Dialog.UIHide"));
    Advance(1);
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    ASSERT_TRUE(Press("SettingManager.BtnSound"));
    ASSERT_TRUE(Press("SettingManager.BtnMusic"));
    ASSERT_TRUE(Press("SettingManager.BtnNotice"));
    rt().Pause(true);
    rt().Quit();
    const auto keys = StoredKeys::All(StoredKeys::Loaded());
    const std::set<std::string> written = StoredKeyNames(HeadlessGame::StorePath(dir->str()));
    EXPECT_GT(written.size(), 25u);
    for (const std::string& name : written)
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const StoredKeys::Key& k) { return k.name == name; }))
            << name << " is written but has no range in the key table";
}

}  // namespace

namespace {

// The long game's actions: a treasure, an exploit with its video, an extra-box claim and both upgrades.
TEST_F(StoredKeyTable, EveryKeyTheLongGameWritesIsInTheTable) {
    GrowTo(6);
    data().AddTickets(500);
    data().AddStones(900, 900, 900, 900, 900, 900, 900);
    data().lastUnlock = data().bestUnlock = 24;
    Place(24, 0);
    ui().BtnCtrl();
    ASSERT_TRUE(Press("MainUIManager.BtnShowTreasureUI"));
    ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
    ASSERT_TRUE(Press("TreasureManager.BtnExploit"));
    ASSERT_TRUE(Press("ExploitManager.BtnExploit"));
    Advance(4);
    ASSERT_TRUE(Press("ExploitRewardAnime.UIHide"));
    data().lastUnlock = 12;
    ui().BtnCtrl();
    data().extraJewelExp = data().extraJewelExpList[0];
    ASSERT_TRUE(Press("MainUIManager.ShowExtraBoxUI"));
    Advance(0.5);
    ASSERT_TRUE(Press("ExtraBoxManager.GetReward"));
    Advance(0.5);
    ASSERT_TRUE(Press("MainUIManager.ShowExtraBoxUI"));
    Advance(0.5);
    ASSERT_TRUE(Press("ExtraBoxManager.ShowWindow"));
    ASSERT_TRUE(Press("ExtraBoxManager.BtnTicketsLevelUp"));
    ASSERT_TRUE(Press("ExtraBoxManager.ShowWindow"));
    ASSERT_TRUE(Press("ExtraBoxManager.BtnStonesLevelUp"));
    rt().Quit();
    const auto keys = StoredKeys::All(StoredKeys::Loaded());
    const std::set<std::string> written = StoredKeyNames(HeadlessGame::StorePath(dir->str()));
    for (const char* name : {"exploit", "TreasureBuffLevel", "extraJewelUnlocked", "extraJewelExpString", "stone6"})
        EXPECT_TRUE(written.count(name)) << name << " was not written";
    for (const std::string& name : written)
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const StoredKeys::Key& k) { return k.name == name; }))
            << name << " is written but has no range in the key table";
    EXPECT_EQ(data().extraJewelUnlocked, 2);
}

}  // namespace
