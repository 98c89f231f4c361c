// The saved state: defaults, derived values, the full save and restart, and damaged texts.
#include "GameHarness.h"
#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/Recover.h"
#include "core/ConfigManager.h"
#include "core/NumberText.h"
#include "economy/CauseInfo.h"
#include "economy/JewelShop.h"
#include "economy/PlayerLevelManager.h"
#include "economy/ShopJewelCell.h"

using namespace LustraTest;
using Quillon::Lustra::BoardObjectManager;
using Quillon::Lustra::ConfigManager;
using Quillon::Lustra::GameDataManager;

namespace {
const auto& Table() { return ConfigManager::instance->JewelDataList; }
}  // namespace

class GameData : public GameHarness {};

TEST_F(GameData, FreshInstallDefaults) {
    EXPECT_EQ(data().coins, 20000);
    EXPECT_EQ(data().pillows, 4);
    EXPECT_EQ(data().playerLevel, 1);
    EXPECT_EQ(data().levelTargetExp, 10);
    EXPECT_EQ(data().jewelList, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(data().boxList, (std::vector<int32_t>{0, 0, 0, 0}));
    ASSERT_EQ(data().coinsPriceList.size(), Table().size());
    for (size_t i = 0; i < Table().size(); ++i) {
        EXPECT_EQ(data().coinsPriceList[i], Table()[i].coinsCost);
        EXPECT_EQ(data().ticketsPriceList[i], Table()[i].ticketsCost);
        EXPECT_EQ(data().extraJewelExpList[i], Table()[i].extraExp);
    }
    EXPECT_EQ(board().pillowsList.size(), 4u);
}

TEST_F(GameData, TicketsLevelByHighestLevel) {
    const std::pair<int, int> cases[] = {{1, 9},   {12, 9},  {13, 10}, {22, 19}, {23, 19},
                                         {32, 28}, {33, 28}, {42, 37}, {43, 37}, {50, 44}};
    for (const auto& [lastUnlock, level] : cases) {
        data().lastUnlock = lastUnlock;
        EXPECT_EQ(data().TicketsLevel(), level) << "lastUnlock " << lastUnlock;
    }
}

TEST_F(GameData, CoinRatioFromBoostAndTreasure) {
    const auto& buffs = ConfigManager::instance->BuffList;
    ASSERT_FALSE(buffs.empty());
    EXPECT_EQ(data().CoinRatio(), 1);
    data().speedUpTime = data().GetCurrentTime() + 60;
    EXPECT_EQ(data().CoinRatio(), 2);
    data().TreasureBuffLevel = 1;
    const auto multiplier =
        static_cast<double>(buffs[0].buff / 100 + 1);  // the buff counts in whole hundreds of percent
    EXPECT_EQ(data().CoinRatio(), 2.0 * multiplier);
    data().speedUpTime = 0;
    EXPECT_EQ(data().CoinRatio(), multiplier);
}

TEST_F(GameData, SmallDerivedValues) {
    for (int count = 0; count < 4; ++count) {
        data().ticketsSpeedCount = count;
        EXPECT_EQ(data().TicketsSpeedCost(), 3 * count + 3);
    }
    const std::pair<double, double> rounding[] = {{10.5, 10}, {11.5, 12}, {2.5, 2}, {3.5, 4}, {7.2, 7}};
    for (const auto& [coins, shown] : rounding) {
        data().coins = coins;
        EXPECT_EQ(data().GetCoinsNum(), shown) << coins;
    }
}

TEST_F(GameData, CurrenciesChangeAndStoreAsTheyShould) {
    data().AddCoins(500);
    EXPECT_EQ(data().coins, 20500);
    EXPECT_EQ(data().totalCoins, 500);
    data().RemoveCoins(1000);
    EXPECT_EQ(data().coins, 19500);
    EXPECT_EQ(data().totalCoins, 500);
    EXPECT_FALSE(prefs().HasKey("coins"));  // coins reach the store with the full save
    data().AddTickets(12);
    EXPECT_EQ(prefs().GetInt("tickets", -1), 12);
    data().RemoveTickets(0);
    EXPECT_EQ(prefs().GetInt("tickets", -1), 12);
    data().AddStones(0, 0, 3, 0, 0, 0, 1);
    EXPECT_EQ(prefs().GetInt("stone2", -1), 3);
    EXPECT_EQ(prefs().GetInt("stone6", -1), 1);
    EXPECT_FALSE(prefs().HasKey("stone0"));
    data().RemoveStones(0, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(data().stone2, 2);
}

// Two calendar days once shared one day text (11 January and 1 November, or one date in two years); now each day
// resets the counter.
TEST_F(GameData, EveryNewDayResetsTheBoostCounter) {
    EXPECT_EQ(GameDataManager::DayText(2026, 1, 11), "2026_1_11");
    EXPECT_EQ(GameDataManager::DayText(2026, 11, 1), "2026_11_1");
    data().lastDay = GameDataManager::DayText(2026, 1, 11);
    data().ticketsSpeedCount = 4;
    data().DetermineRubiesSpeedCount();  // the clock says 15 March
    EXPECT_EQ(data().lastDay, "2026_3_15");
    EXPECT_EQ(data().ticketsSpeedCount, 0);
    EXPECT_EQ(prefs().GetString("lastDay", ""), "2026_3_15");
    data().ticketsSpeedCount = 2;
    data().DetermineRubiesSpeedCount();  // the same day: kept
    EXPECT_EQ(data().ticketsSpeedCount, 2);
}

TEST_F(GameData, FullSaveAndRestartRestoreEveryValue) {
    Place(3, 0);
    Place(1, 3);
    Advance(1);
    data().coins = 123456.75;
    data().totalCoins = 9.87654321e20;
    // A run catching up with the best one, whose extra box already holds what the catch-up rule gives it
    // (lastUnlock - 7, at most its upgrades), so the start-up refresh keeps it.
    data().lastUnlock = 10;
    data().bestUnlock = 12;
    data().levelExp = 7;
    data().speedUpTime = data().GetCurrentTime() + 42.5;
    data().coinsPriceList[0] = 133.1;
    data().ticketsPriceList[12] = 42;
    data().extraJewelExpList[2] = 77;
    data().bounsAutoShowCount = 3;
    data().extraJewelLevel = 2;
    data().extraJewelExp = 5;
    data().extraJewelUnlocked = 2;
    data().ticketsSpeedCount = 2;
    data().dailyRewardTime = "3_14";
    data().dailyRewardCount = 3;
    Restart(kClock + 100);
    EXPECT_EQ(data().coins, 123456.75);
    EXPECT_EQ(data().totalCoins, 9.87654321e20);
    EXPECT_EQ(data().lastUnlock, 10);
    EXPECT_EQ(data().bestUnlock, 12);
    EXPECT_EQ(data().levelExp, 7);
    EXPECT_EQ(data().speedUpSec, 42.5);
    EXPECT_EQ(data().coinsPriceList[0], 133.1);
    EXPECT_EQ(data().ticketsPriceList[12], 42);
    EXPECT_EQ(data().extraJewelExpList[2], 77);
    EXPECT_EQ(data().bounsAutoShowCount, 3);
    EXPECT_EQ(data().extraJewelLevel, 2);
    EXPECT_EQ(data().extraJewelExp, 5);
    EXPECT_EQ(data().extraJewelUnlocked, 2);
    EXPECT_EQ(data().ticketsSpeedCount, 2);
    EXPECT_EQ(data().dailyRewardTime, "3_14");
    EXPECT_EQ(data().dailyRewardCount, 3);
    EXPECT_DOUBLE_EQ(data().leavingTime, kClock + 1);
    EXPECT_EQ(LevelOn(0), 3);
    EXPECT_EQ(LevelOn(3), 1);
    EXPECT_EQ(data().jewelString, "3,0,0,1");
}

TEST_F(GameData, BoardTextsMatchTheBoard) {
    data().AddPillows();
    board().SpawnNewPillow(4);
    board().UpdatePillowPosition();
    Place(3, 0);
    auto& box = Quillon::Lustra::BoardObjectManager::instance->SpawnABox(0, Slot(2));
    data().SaveJewelAndBoxData();
    EXPECT_EQ(data().jewelString, "3,0,0,0,0");
    EXPECT_EQ(data().boxString, "0,0,1,0,0");
    box.StartAutoOpen();
    Advance(1);  // the box opens into a level-1 jewel
    EXPECT_EQ(data().jewelString, "3,0,1,0,0");
    EXPECT_EQ(data().boxString, "0,0,0,0,0");
}

// Texts a damaged store may hold never crash the game: bad board entries read as 0, extras are ignored, and a
// price list is made whole from the jewel table.
TEST_F(GameData, MalformedStoredTexts) {
    prefs().SetString("jewelString", "2,,x,1,5,3,3,3,3");
    prefs().SetString("boxString", "0,999,abc");
    prefs().SetString("coins", "12,5");
    prefs().SetString("coinsPriceString", "100,,oops");
    prefs().SetString("ticketsPriceString", "1");
    Start();
    EXPECT_EQ(data().coins, 0);
    EXPECT_EQ(LevelOn(0), 2);
    EXPECT_EQ(LevelOn(1), 0);
    EXPECT_EQ(LevelOn(2), 0);
    EXPECT_EQ(LevelOn(3), 1);
    EXPECT_EQ(board().pillowsList.size(), 4u);
    ASSERT_EQ(data().coinsPriceList.size(), Table().size());
    EXPECT_EQ(data().coinsPriceList[0], 100);
    EXPECT_EQ(data().coinsPriceList[1], Table()[1].coinsCost);
    EXPECT_EQ(data().ticketsPriceList.size(), Table().size());
    data().SaveJewelAndBoxData();
    EXPECT_EQ(data().jewelString, "2,0,0,1");
}

// A phone may end the game in the background: leaving it, and every 30 seconds of play, saves everything.
TEST_F(GameData, SavesWhenLeftAndWhilePlaying) {
    data().coins = 777;
    rt().Pause(true);
    EXPECT_EQ(prefs().GetString("coins", ""), "777");
    EXPECT_DOUBLE_EQ(Quillon::Lustra::NumberText::Parse(prefs().GetString("leavingTime", "")), kClock);
    rt().Pause(false);
    data().coins = 888;
    rt().Focus(false);
    EXPECT_EQ(prefs().GetString("coins", ""), "888");
    data().coins = 999;
    Advance(29.5);
    EXPECT_EQ(prefs().GetString("coins", ""), "888");
    Advance(1);
    EXPECT_EQ(prefs().GetString("coins", ""), "999");
}

TEST_F(GameData, ExploitResetSurvivesARestart) {
    Place(5, 1);
    data().lastUnlock = 8;
    data().bestUnlock = 8;
    data().coinsPriceList[0] = 999;
    board().pillowsList[1]->gameObject().child(0)->SetActive(false);  // the exploit takes the pieces first
    Quillon::Lustra::Recover::instance->SetInPool(*board().pillowsList[1]->gameObject().child(0));
    data().DataExploit();
    EXPECT_EQ(prefs().GetInt("exploit", 0), 1);
    Restart();
    EXPECT_EQ(data().coins, 50000);
    EXPECT_EQ(data().lastUnlock, 1);
    EXPECT_EQ(data().bestUnlock, 8);
    EXPECT_EQ(data().jewelString, "0,0,0,0");
    EXPECT_EQ(data().coinsPriceList[0], Table()[0].coinsCost);
}

// Amounts at the edge of their type saturate there instead of wrapping round (or reaching undefined
// behaviour): stones, a ticket price that grows with each purchase, the level target, and the windows that
// count from the highest jewel.
TEST_F(GameData, AmountsAtTheirLimitSaturate) {
    data().stone0 = INT32_MAX - 1;
    data().stone2 = INT32_MIN + 1;
    data().AddStones(5, 0, 0, 0, 0, 0, 0);
    data().RemoveStones(0, INT32_MIN, 5, 0, 0, 0, 0);
    EXPECT_EQ(data().stone0, INT32_MAX);
    EXPECT_EQ(data().stone1, INT32_MAX) << "taking away INT32_MIN stones adds 2^31";
    EXPECT_EQ(data().stone2, INT32_MIN);
    EXPECT_EQ(prefs().GetInt("stone0", 0), INT32_MAX);
    data().tickets = INT32_MAX - 3;
    data().AddTickets(14);  // a level-up bonus paid to a full purse
    EXPECT_EQ(data().tickets, INT32_MAX);
    data().tickets = INT32_MIN + 1;
    data().RemoveTickets(5);
    EXPECT_EQ(data().tickets, INT32_MIN);

    const int level = data().TicketsLevel();
    data().tickets = INT32_MAX;
    data().ticketsPriceList[static_cast<size_t>(level)] = INT32_MAX - 1;
    Quillon::Lustra::HomeController::instance->CheckAndSpawnNewJewel(level, true, {});
    EXPECT_EQ(data().tickets, 1);
    EXPECT_EQ(data().ticketsPriceList[static_cast<size_t>(level)], INT32_MAX);

    for (const int32_t target : {INT32_MAX, INT32_MIN}) {
        data().levelTargetExp = target;
        Quillon::Lustra::PlayerLevelManager::instance->LevelUp();
        EXPECT_EQ(data().levelTargetExp, target);
    }

    data().bestUnlock = INT32_MIN;
    data().lastUnlock = INT32_MIN;
    Quillon::Lustra::CauseInfo::instance->UpdateInfo();
    EXPECT_EQ(Quillon::Lustra::CauseInfo::instance->unlockedJewel->sprite,
              BoardObjectManager::instance->GetSprite(Table()[0].jewelImg));
    Quillon::Lustra::JewelShop::instance->UpdateJewelCells();
    const auto& cells = Quillon::Lustra::JewelShop::instance->JewelCellList;
    EXPECT_FALSE(cells[0]->price->text.empty()) << "the first jewel is always for sale";
    EXPECT_TRUE(cells[1]->price->text.empty());
}

// The experience target follows from the level (10, doubled at each level), whatever the store says.
TEST_F(GameData, TheLevelTargetFollowsTheLevel) {
    const std::pair<int, int32_t> cases[] = {{1, 10}, {2, 20}, {5, 160}, {28, 1342177280}};
    for (const auto& [level, target] : cases) {
        prefs().SetInt("playerLevel", level);
        prefs().SetInt("levelTargetExp", 3);
        Start();
        EXPECT_EQ(data().playerLevel, level);
        EXPECT_EQ(data().levelTargetExp, target) << "level " << level;
    }
}
