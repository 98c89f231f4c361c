#include "core/GameDataManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/BoardObjectManager.h"
#include "board/GiftBox.h"
#include "board/HomeController.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "board/SellConfirm.h"
#include "core/ConfigManager.h"
#include "core/LoadingManager.h"
#include "core/NumberText.h"
#include "core/StoredKeys.h"
#include "core/StoredLists.h"
#include "economy/BoostTime.h"
#include "economy/JewelShop.h"
#include "economy/LevelTarget.h"
#include "economy/MainUIManager.h"
#include "economy/PlayerLevelManager.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/UIManager.h"
#include "platform/Runtime.h"
#include "progression/ExtraBoxManager.h"
#include "progression/GuideManager.h"
#include "progression/MissionManager.h"
#include "progression/TreasureList.h"
#include "services/ADManager.h"
#include "services/DailyRewardManager.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace {

Engine::Prefs& Store() { return Engine::Runtime::Get().prefs; }

// The last day a date can show (9999-12-31), in whole days since 1970.
constexpr int32_t kLastDay = 2932896;
constexpr double kSecondsADay = 86400;

// A counter changed in 64 bits and kept in the int32 range, so no amount wraps round.
int32_t Saturated(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

const std::vector<JewelData>& JewelTable() { return ConfigManager::instance->JewelDataList; }

template <class T, class Column>
std::vector<T> TableColumn(Column column) {
    std::vector<T> values;
    for (const JewelData& row : JewelTable()) values.push_back(static_cast<T>(row.*column));
    return values;
}

// Prices and targets only ever grow from the table's values, so a smaller stored entry is damage.
bool AtLeastTable(double entry, double table) { return std::isfinite(entry) && entry >= table; }

// A board entry names a level of the table or nothing.
void KeepLevels(std::vector<int32_t>& list) {
    const auto levels = static_cast<int32_t>(JewelTable().size());
    for (int32_t& entry : list)
        if (entry < 0 || entry > levels) entry = 0;
}

}  // namespace

void GameDataManager::Start() {
    RunStartUp();
    ScheduleAutoSave();
}

// The whole start-up, in one frame; each step pushes the loading bar forward.
void GameDataManager::RunStartUp() {
    LoadingManager& loading = *LoadingManager::instance;
    loading.InitLoading();
    ADManager::instance->InitAdsSetting();
    loading.ShowLoadingByNum(10);
    LoadData();
    loading.ShowLoadingByNum(15);
    AnalysisAllPlayerData();
    loading.ShowLoadingByNum(30);
    GuideManager::instance->StartUp(jewelList.size() == 4);
    loading.ShowLoadingByNum(35);
    JewelShop::instance->InitShopJewelList();
    loading.ShowLoadingByNum(40);
    TreasureList::instance->InitTreasureList();
    loading.ShowLoadingByNum(45);
    loading.ShowLoadingByNum(46);
    MissionManager::instance->UpdateMissionList();
    loading.ShowLoadingByNum(47);
    DailyRewardManager::instance->InitDailyReward();
    loading.ShowLoadingByNum(48);
    MainUIManager::instance->InitMainUI();
    LoadAllJewel();
    MainUIManager::instance->ResetEarningSpeedText();  // the set-up above ran before the saved jewels were back
    loading.ShowLoadingByNum(60);
    ExtraBoxManager::instance->ResetExtraJewelUI();
    loading.ShowLoadingByNum(65);
    HomeController::instance->CheckAndShowOfflineEarning();
    loading.ShowLoadingByNum(70);
    PlayerLevelManager::instance->ResetSlider();
    loading.ShowLoadingByNum(80);
    SpeedX2Dialog::instance->AddSpeedUp(speedUpSec);
    loading.ShowLoadingByNum(95);
    DetermineRubiesSpeedCount();
    loading.ShowLoadingByNum(100);
    loading.AutoHideLoading();
    DailyRewardManager::instance->UIShow();
    SellConfirm::instance->ShowStored();
    for (const int32_t level : pendingLevelUps) UIManager::instance->ShowLevelBonus(level);
}

void GameDataManager::ScheduleAutoSave() {
    Invoke("AutoSave", kAutoSaveSeconds, [this] {
        SaveData();
        ScheduleAutoSave();
    });
}

// A phone may end a game in the background without a quit notice, so leaving it saves everything.
void GameDataManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}
void GameDataManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveData();
}
void GameDataManager::OnApplicationQuit() { SaveData(); }

// Every value is brought into its valid range here, so the rest of the game never meets one it cannot hold.
void GameDataManager::LoadData() {
    StoredKeys::LoadFields(*this, StoredKeys::Loaded());
    // Each level doubles the target from 10, so the level alone says what the stored target must be.
    levelTargetExp = LevelTarget::OfLevel(playerLevel);
    speedUpTime = GetCurrentTime();
}

void GameDataManager::AnalysisAllPlayerData() {
    SetJewelList();
    SetBoxList();
    if (coinsPriceString.empty())
        InitCoinsPriceList();
    else
        SetCoinsPriceList();
    if (ticketsPriceString.empty())
        InitTicketsPriceList();
    else
        SetTicketsPriceList();
    if (extraJewelExpString.empty())
        InitExtarJewelExpList();
    else
        SetExtraJewelExpList();
    pendingLevelUps = StoredLists::ParseInts(StoredKeys::ReadText(StoredKeys::pendingLevelUps));
    foundDays = StoredLists::ParseInts(foundDayString);
    RepairStoredLists();
    // A new game has found its first jewel today. A save from before the days were kept has no day for the levels it
    // reached: the day of this start would be a date the player did not find them on.
    if (LoadingManager::instance->firstLoad && foundDays[0] == 0) foundDays[0] = Today();
}

// Every stored list read by index is checked here against the table it indexes, so nothing is read past an end.
// Board texts: a short text leaves the last slots empty, entries beyond the slots are dropped, an entry naming no
// level is an empty slot, and a slot never holds both a jewel and a box. Per-level lists: truncated or padded
// from the jewel table to one entry per row. Pending level-ups: levels that exist and were reached, once each.
void GameDataManager::RepairStoredLists() {
    const size_t slots = static_cast<size_t>(std::max(pillows, 0));
    jewelList.resize(std::min(jewelList.size(), slots));
    boxList.resize(std::min(boxList.size(), slots));
    KeepLevels(jewelList);
    KeepLevels(boxList);
    for (size_t i = 0; i < boxList.size() && i < jewelList.size(); ++i)
        if (jewelList[i] != 0) boxList[i] = 0;
    StoredLists::FitToTable(coinsPriceList, TableColumn<double>(&JewelData::coinsCost), AtLeastTable);
    StoredLists::FitToTable(ticketsPriceList, TableColumn<int32_t>(&JewelData::ticketsCost), AtLeastTable);
    StoredLists::FitToTable(extraJewelExpList, TableColumn<int32_t>(&JewelData::extraExp), AtLeastTable);
    const int32_t top = std::min(playerLevel, PlayerLevelManager::instance->HighestLevel());
    std::vector<int32_t> levels;
    for (const int32_t level : pendingLevelUps)
        if (level >= 2 && level <= top && std::find(levels.begin(), levels.end(), level) == levels.end())
            levels.push_back(level);
    pendingLevelUps = levels;
    // Found days: one a table row, each a day a date can show, and none for a level not reached yet.
    foundDays.resize(JewelTable().size(), 0);
    for (size_t i = 0; i < foundDays.size(); ++i)
        if (foundDays[i] < 0 || foundDays[i] > kLastDay || static_cast<int32_t>(i) >= bestUnlock) foundDays[i] = 0;
}

void GameDataManager::SetJewelList() { jewelList = StoredLists::ParseInts(jewelString); }
void GameDataManager::SetBoxList() { boxList = StoredLists::ParseInts(boxString); }
void GameDataManager::SetCoinsPriceList() { coinsPriceList = StoredLists::ParseNumbers(coinsPriceString); }
void GameDataManager::SetTicketsPriceList() { ticketsPriceList = StoredLists::ParseInts(ticketsPriceString); }
void GameDataManager::SetExtraJewelExpList() { extraJewelExpList = StoredLists::ParseInts(extraJewelExpString); }

void GameDataManager::InitCoinsPriceList() { coinsPriceList = TableColumn<double>(&JewelData::coinsCost); }
void GameDataManager::InitTicketsPriceList() { ticketsPriceList = TableColumn<int32_t>(&JewelData::ticketsCost); }
void GameDataManager::InitExtarJewelExpList() { extraJewelExpList = TableColumn<int32_t>(&JewelData::extraExp); }

void GameDataManager::LoadAllJewel() {
    PillowsManager& board = *PillowsManager::instance;
    board.SpawnPillows();
    const size_t slots = board.pillowsList.size();
    const int levels = static_cast<int>(JewelTable().size());
    // Entries beyond the board, or naming no level of the table, are ignored.
    for (size_t i = 0; i < jewelList.size() && i < slots; ++i)
        if (jewelList[i] > 0 && jewelList[i] <= levels) {
            Jewel& jewel = BoardObjectManager::instance->SpawnAJewel(jewelList[i] - 1, *board.pillowsList[i], false);
            jewel.SetOrder();
        }
    for (size_t i = 0; i < boxList.size() && i < slots; ++i)
        if (boxList[i] > 0 && boxList[i] <= levels && board.pillowsList[i]->gameObject().childCount() == 0) {
            GiftBox& box = BoardObjectManager::instance->SpawnABox(boxList[i] - 1, *board.pillowsList[i]);
            box.StartAutoOpen();
        }
}

void GameDataManager::SaveData() {
    SaveCoinsPriceData();
    SaveTicketsPriceData();
    SaveExtarJewelExpData();
    SaveJewelAndBoxData();
    foundDayString = StoredLists::JoinInts(foundDays);
    speedUpSec = BoostTime::Remaining();  // the boost as it stands in this frame, not as last shown
    const Engine::PrefsBatch batch(Store());
    StoredKeys::SaveFields(*this);
    // The moment of this save, for the next start's offline earnings; the field keeps when the last run was left.
    StoredKeys::WriteNumber(StoredKeys::leavingTime, GetCurrentTime());
}

void GameDataManager::SaveJewelAndBoxData() {
    jewelList.clear();
    boxList.clear();
    for (const Pillow* slot : PillowsManager::instance->pillowsList) {
        const Engine::GameObject* piece = slot->gameObject().child(0);
        const Jewel* jewel = piece ? piece->GetComponent<Jewel>() : nullptr;
        const GiftBox* box = piece ? piece->GetComponent<GiftBox>() : nullptr;
        jewelList.push_back(jewel ? jewel->level : 0);
        boxList.push_back(box && !jewel ? box->level + 1 : 0);
    }
    jewelString = StoredLists::JoinInts(jewelList);
    boxString = StoredLists::JoinInts(boxList);
}

void GameDataManager::SaveCoinsPriceData() { coinsPriceString = StoredLists::JoinNumbers(coinsPriceList); }
void GameDataManager::SaveTicketsPriceData() { ticketsPriceString = StoredLists::JoinInts(ticketsPriceList); }
void GameDataManager::SaveExtarJewelExpData() { extraJewelExpString = StoredLists::JoinInts(extraJewelExpList); }
void GameDataManager::SaveTickets() { StoredKeys::SaveField(StoredKeys::tickets, *this); }
void GameDataManager::SaveTrayData() { StoredKeys::SaveField(StoredKeys::pillows, *this); }
void GameDataManager::SaveGuideData() { StoredKeys::SaveField(StoredKeys::guide, *this); }
void GameDataManager::SaveLevelData() {
    const Engine::PrefsBatch batch(Store());
    StoredKeys::SaveField(StoredKeys::playerLevel, *this);
    StoredKeys::SaveField(StoredKeys::levelTargetExp, *this);
    StoredKeys::WriteText(StoredKeys::pendingLevelUps, StoredLists::JoinInts(pendingLevelUps));
}

bool GameDataManager::IsLevelUpPending(int level) const {
    return std::find(pendingLevelUps.begin(), pendingLevelUps.end(), level) != pendingLevelUps.end();
}

void GameDataManager::AddLevelUp(int level) {
    if (!IsLevelUpPending(level)) pendingLevelUps.push_back(level);
}

void GameDataManager::ClaimLevelUp(int level) {
    std::erase(pendingLevelUps, level);
    StoredKeys::WriteText(StoredKeys::pendingLevelUps, StoredLists::JoinInts(pendingLevelUps));
}
void GameDataManager::SaveBuffLevel() { StoredKeys::SaveField(StoredKeys::TreasureBuffLevel, *this); }
void GameDataManager::SaveDailyReward() {
    const Engine::PrefsBatch batch(Store());
    StoredKeys::SaveField(StoredKeys::dailyRewardTime, *this);
    StoredKeys::SaveField(StoredKeys::dailyRewardCount, *this);
    StoredKeys::SaveField(StoredKeys::dailyRewardYear, *this);
}

void GameDataManager::AddCoins(double count) {
    coins += count;
    totalCoins += count;
    MainUIManager::instance->ResetCoinsTxt();
}

void GameDataManager::RemoveCoins(double count) {
    SoundManager::instance->PlayCoinSpendSound();
    coins -= count;
    MainUIManager::instance->ResetCoinsTxt();
}

void GameDataManager::AddTickets(int count) {
    tickets = Saturated(int64_t{tickets} + count);
    MainUIManager::instance->ResetTicketsTxt();
    SaveTickets();
}

void GameDataManager::RemoveTickets(int count) {
    SoundManager::instance->PlayCoinSpendSound();
    tickets = Saturated(int64_t{tickets} - count);
    MainUIManager::instance->ResetTicketsTxt();
    SaveTickets();
}

int32_t& GameDataManager::Stone(int kind) {
    int32_t* const fields[] = {&stone0, &stone1, &stone2, &stone3, &stone4, &stone5, &stone6};
    return *fields[kind];
}

namespace {

// Changes the stones by `counts` (64-bit, so that no sum or negation wraps), saturating at the int32 range.
void ChangeStones(GameDataManager& data, const std::array<int64_t, 7>& counts) {
    const Engine::PrefsBatch batch(Store());
    for (int k = 0; k < 7; ++k)
        if (counts[k] != 0) {
            data.Stone(k) = Saturated(data.Stone(k) + counts[k]);
            StoredKeys::SaveField(StoredKeys::stone, data, k);
        }
}

}  // namespace

void GameDataManager::AddStones(int Count0, int Count1, int Count2, int Count3, int Count4, int Count5, int Count6) {
    ChangeStones(*this, {Count0, Count1, Count2, Count3, Count4, Count5, Count6});
}

void GameDataManager::RemoveStones(int Count0, int Count1, int Count2, int Count3, int Count4, int Count5, int Count6) {
    ChangeStones(*this, {-int64_t{Count0}, -int64_t{Count1}, -int64_t{Count2}, -int64_t{Count3}, -int64_t{Count4},
                         -int64_t{Count5}, -int64_t{Count6}});
}

double GameDataManager::GetCoinsNum() const { return std::nearbyint(coins); }
double GameDataManager::GetTotalCoinsNum() const { return std::nearbyint(totalCoins); }

void GameDataManager::AddPillows() {
    ++pillows;
    SaveTrayData();
}

double GameDataManager::GetCurrentTime() const { return Engine::Runtime::Get().clock.LocalSeconds(); }
bool GameDataManager::IsSpeedX2() const { return GetCurrentTime() < speedUpTime; }

double GameDataManager::CoinRatio() const { return (IsSpeedX2() ? 2 : 1) * TreasureMultiplier(TreasureBuffLevel); }

double GameDataManager::TreasureMultiplier(int32_t treasures) {
    const auto& buffs = ConfigManager::instance->BuffList;
    if (treasures <= 0 || static_cast<size_t>(treasures) > buffs.size()) return 1;
    // A buff counts in whole hundreds of percent: each hundred adds the base income once more.
    return static_cast<double>(buffs[static_cast<size_t>(treasures) - 1].buff / 100 + 1);
}

int GameDataManager::TicketsLevel() const {
    const int L = lastUnlock;
    if (L >= 43) return L - 6;
    if (L >= 33) return L - 5;
    if (L >= 23) return L - 4;
    if (L >= 13) return L - 3;
    return 9;
}

int GameDataManager::TicketsSpeedCost() const { return 3 * ticketsSpeedCount + 3; }

std::string GameDataManager::DayText(int year, int month, int day) {
    return std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
}

void GameDataManager::DetermineRubiesSpeedCount() {
    const Engine::LocalDate today = Engine::DateOf(GetCurrentTime());
    const std::string day = DayText(today.year, today.month, today.day);
    if (day != lastDay) ResetRubiesSpeedTime(day);
}

void GameDataManager::ResetRubiesSpeedTime(const std::string& day) {
    lastDay = day;
    const Engine::PrefsBatch batch(Store());
    StoredKeys::SaveField(StoredKeys::lastDay, *this);
    ticketsSpeedCount = 0;
    StoredKeys::SaveField(StoredKeys::ticketsSpeedCount, *this);
}

// A level reached for the first time is found today; the day is stored with the merge that found it.
void GameDataManager::BestUnlockAdd() {
    if (lastUnlock <= bestUnlock) return;
    for (int level = bestUnlock + 1; level <= lastUnlock; ++level)
        if (level >= 1 && static_cast<size_t>(level) <= foundDays.size())
            foundDays[static_cast<size_t>(level - 1)] = Today();
    bestUnlock = lastUnlock;
}

int32_t GameDataManager::FoundDay(int level) const {
    return level >= 1 && static_cast<size_t>(level) <= foundDays.size() ? foundDays[static_cast<size_t>(level - 1)] : 0;
}

int32_t GameDataManager::Today() const {
    return static_cast<int32_t>(std::clamp(std::floor(GetCurrentTime() / kSecondsADay), 0.0, double{kLastDay}));
}

void GameDataManager::DataExploit() {
    exploit = Saturated(int64_t{exploit} + 1);
    StoredKeys::SaveField(StoredKeys::exploit, *this);
    extraJewelLevel = 0;
    lastUnlock = 1;
    coins = 50000;
    SaveJewelAndBoxData();
    SaveData();
    InitCoinsPriceList();
    InitTicketsPriceList();
    InitExtarJewelExpList();
    MainUIManager::instance->BtnCtrl();
}

}  // namespace Quillon::Lustra
