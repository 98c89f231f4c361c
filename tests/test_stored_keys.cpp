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

// Reads the names straight from the store file over a separate read-only connection, so the result
// is what reached the disk and not what the game holds in memory. A file that can't be opened or
// has no prefs table gives an empty set, not an error, so callers must first check that something
// was read.
std::set<std::string> StoredKeyNames(const std::string& file) {
    std::set<std::string> names;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    // The prepare runs only after a good open, and the loop only after a good prepare. SQLite's
    // text pointer lasts only until the next step, so each name is copied into the set at once.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW)
            names.insert(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    // Reached on every path: SQLite takes a null statement or connection here as nothing to do.
    // The statement goes first, because sqlite3_close refuses while one is still open.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return names;
}

class StoredKeyTable : public Economy {};

// The check runs one way: each name found on disk must be in the table, while a table key this
// session never wrote is no failure. A feature that stores a new key is covered only if some step
// here makes the game write it.
TEST_F(StoredKeyTable, EveryKeyWrittenInPlayIsInTheTable) {
    GrowTo(6);
    data().AddTickets(20);
    data().AddStones(1, 1, 1, 1, 1, 1, 1);
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    Advance(1);
    // One point short of the target, so the experience gained from the drag below is enough to
    // reach the next level.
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
    // Both ways of leaving run before the file is read, so keys stored on a pause or on a quit are
    // in it too. The game object is still alive at that point.
    rt().Pause(true);
    rt().Quit();
    const auto keys = StoredKeys::All(StoredKeys::Loaded());
    const std::set<std::string> written = StoredKeyNames(HeadlessGame::StorePath(dir->str()));
    // Without this floor an unreadable or nearly empty store would let the loop below pass with
    // nothing compared.
    EXPECT_GT(written.size(), 25u);
    for (const std::string& name : written)
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const StoredKeys::Stored& k) { return k.name == name; }))
            << name << " is written but has no range in the key table";
}

}  // namespace

namespace {

// The long game's actions: a treasure, an exploit with its video, an extra-box claim and both upgrades.
TEST_F(StoredKeyTable, EveryKeyTheLongGameWritesIsInTheTable) {
    GrowTo(6);
    data().AddTickets(500);
    data().AddStones(900, 900, 900, 900, 900, 900, 900);
    // These fields are set directly, so BtnCtrl is run after the change and before the next button
    // is pressed; the same order is kept for the second change below.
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
    // Exactly the first entry of the list, the amount the claim below is tried with.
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
    // Proves the long actions really stored something; otherwise a step that wrote nothing would
    // leave the loop below with less to check and still pass.
    for (const char* name : {"exploit", "TreasureBuffLevel", "extraJewelUnlocked", "extraJewelExpString", "stone6"})
        EXPECT_TRUE(written.count(name)) << name << " was not written";
    for (const std::string& name : written)
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const StoredKeys::Stored& k) { return k.name == name; }))
            << name << " is written but has no range in the key table";
    EXPECT_EQ(data().extraJewelUnlocked, 2);
}

}  // namespace

namespace {

// The names, forms and defaults saves were written with before the key table bound its fields: a save of any
// earlier version reads the same values.
TEST(StoredKeyFormat, NamesFormsAndDefaultsStayAsSavesHoldThem) {
    using F = StoredKeys::Form;
    struct Earlier {
        std::string name;
        F form;
        std::string fallback;
    };
    // Written out by hand and not derived from the key table, so a change there fails here. The
    // spelling is part of the save format: if coins were renamed, an older save's amount would no
    // longer be found and the player would read the fallback, 20000. A newly added key needs no
    // row to pass.
    std::vector<Earlier> earlier = {
        {"guide", F::Integer, "0"},
        {"pillows", F::Integer, "4"},
        {"exploit", F::Integer, "0"},
        {"tickets", F::Integer, "0"},
        {"coins", F::NumberText, "20000"},
        {"extraJewelExpString", F::Text, ""},
        {"extraJewelLevel", F::Integer, "0"},
        {"extraJewelExp", F::Integer, "0"},
        {"extraJewelUnlocked", F::Integer, "0"},
        {"totalCoins", F::NumberText, "0"},
        {"jewelString", F::Text, "0,0,0,0"},
        {"boxString", F::Text, "0,0,0,0"},
        {"coinsPriceString", F::Text, ""},
        {"ticketsPriceString", F::Text, ""},
        {"pendingLevelUps", F::Text, ""},
        {"bestUnlock", F::Integer, "1"},
        {"lastUnlock", F::Integer, "1"},
        {"playerLevel", F::Integer, "1"},
        {"levelExp", F::Integer, "0"},
        {"levelTargetExp", F::Integer, "10"},
        {"speedUpSec", F::NumberText, "0"},
        {"leavingTime", F::NumberText, "0"},
        {"bounsAutoShowCount", F::Integer, "0"},
        {"bonusOpen", F::Integer, "0"},
        {"bonusButton", F::Integer, "0"},
        {"offlineOffer", F::NumberText, "0"},
        {"offlineAway", F::NumberText, "0"},
        {"offlineCounted", F::NumberText, "0"},
        {"TreasureBuffLevel", F::Integer, "0"},
        {"lastDay", F::Text, ""},
        {"ticketsSpeedCount", F::Integer, "0"},
        {"dailyRewardTime", F::Text, ""},
        {"dailyRewardCount", F::Integer, "0"},
        {"dailyRewardYear", F::Integer, "0"},
        {"firstLoad", F::Integer, "0"},
        {"Sound", F::Integer, "1"},
        {"Music", F::Integer, "1"},
        {"Notice", F::Integer, "1"},
        {"userlanguage", F::Text, "null"},
        {"___DEFAULT_LANGUAGE_PREF___", F::Text, "English"},
        {"___APPLICATION_LANGUAGE___", F::Text, ""},
        {"installId", F::Text, ""},
        {"adConsent", F::Integer, "0"},
        {"AutoShowRate", F::Integer, "0"},
        {"InAppRate", F::Integer, "0"},
        {"sellAsk", F::Integer, "0"},
        {"foundDays", F::Text, ""},
        {"ReduceMotion", F::Integer, "0"},
    };
    // Counted keys are stored one per copy with the index appended, stone0 to stone6, so four
    // words over seven copies add 28 rows.
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        earlier.push_back({"stone" + n, F::Integer, "0"});
        for (const char* word : {"missionNum", "missionLv", "missionRLv"})
            earlier.push_back({word + n, F::Integer, "0"});
    }
    const auto keys = StoredKeys::All({});
    std::set<std::string> names;
    // The lookup below stops at the first match, so a second entry under the same name, perhaps
    // with another form or fallback, would go unnoticed without this.
    for (const StoredKeys::Stored& key : keys) EXPECT_TRUE(names.insert(key.name).second) << key.name << " twice";
    for (const Earlier& was : earlier) {
        const auto found =
            std::find_if(keys.begin(), keys.end(), [&](const StoredKeys::Stored& k) { return k.name == was.name; });
        // Must be an ASSERT: the next lines dereference the iterator.
        ASSERT_NE(found, keys.end()) << was.name << " is no longer kept";
        EXPECT_EQ(found->form, was.form) << was.name;
        EXPECT_EQ(found->fallback, was.fallback) << was.name;
    }
    // Copies run from 0 to 6, so 6 is the last good index and 7 the first refused. A plain key
    // refuses even copy 0, so a wrong call throws instead of yielding a name the table doesn't
    // hold.
    EXPECT_EQ(StoredKeys::NameOf(StoredKeys::stone, 6), "stone6");
    EXPECT_THROW(StoredKeys::NameOf(StoredKeys::stone, 7), std::out_of_range);
    EXPECT_THROW(StoredKeys::NameOf(StoredKeys::stone), std::out_of_range) << "a counted key needs its copy";
    EXPECT_THROW(StoredKeys::NameOf(StoredKeys::tickets, 0), std::out_of_range);
}

}  // namespace
