#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The player's whole saved game in memory: loading, the board and price texts, saving and the currencies.
class GameDataManager : public Engine::SingleInstance<GameDataManager> {
public:
    std::vector<int32_t> jewelList;
    std::vector<int32_t> boxList;
    std::vector<double> coinsPriceList;
    std::vector<int32_t> ticketsPriceList;
    std::vector<int32_t> extraJewelExpList;
    int32_t TreasureBuffLevel = 0;
    int32_t guide = 0;
    int32_t pillows = 4;
    std::string jewelString;
    std::string boxString;
    std::string coinsPriceString;
    std::string ticketsPriceString;
    std::string extraJewelExpString;
    int32_t playerLevel = 1;
    int32_t levelTargetExp = 10;
    int32_t levelExp = 0;
    int32_t bestUnlock = 1;
    int32_t lastUnlock = 1;
    double totalCoins = 0;
    double speedUpTime = 0;
    double speedUpSec = 0;
    double leavingTime = 0;
    int32_t bounsAutoShowCount = 0;
    int32_t extraJewelLevel = 0;
    int32_t extraJewelExp = 0;
    int32_t extraJewelUnlocked = 0;
    int32_t exploit = 0;
    int32_t tickets = 0;
    double coins = 20000;
    int32_t stone0 = 0, stone1 = 0, stone2 = 0, stone3 = 0, stone4 = 0, stone5 = 0, stone6 = 0;
    std::string lastDay;
    int32_t ticketsSpeedCount = 0;
    std::string dailyRewardTime;
    int32_t dailyRewardCount = 0;
    // The year of the last daily claim; 0 for a save from before it was kept.
    int32_t dailyRewardYear = 0;
    // Levels reached whose bonus has not been claimed yet, oldest first; stored with the level itself, so a
    // bonus left open when the run ends is offered again at the next start.
    std::vector<int32_t> pendingLevelUps;
    // The local day (whole days since 1970) each jewel level was first reached, one entry per table row; 0 where
    // no day is known: a level not found yet, or found before the game kept the days.
    std::vector<int32_t> foundDays;
    std::string foundDayString;

    // Seconds of play between automatic full saves.
    static constexpr double kAutoSaveSeconds = 30;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Loading and board restore
    void LoadData();
    void AnalysisAllPlayerData();
    void LoadAllJewel();
    void SetJewelList();
    void SetBoxList();
    void SetCoinsPriceList();
    void SetTicketsPriceList();
    void SetExtraJewelExpList();
    void InitCoinsPriceList();
    void InitTicketsPriceList();
    void InitExtarJewelExpList();

    // Saving
    void SaveData();
    void SaveJewelAndBoxData();
    void SaveCoinsPriceData();
    void SaveTicketsPriceData();
    void SaveExtarJewelExpData();
    void SaveTickets();
    void SaveTrayData();
    void SaveGuideData();
    void SaveLevelData();
    void SaveBuffLevel();
    void SaveDailyReward();

    // Currencies
    void AddCoins(double count);
    void RemoveCoins(double count);
    void AddTickets(int count);
    void RemoveTickets(int count);
    void AddStones(int Count0, int Count1, int Count2, int Count3, int Count4, int Count5, int Count6);
    void RemoveStones(int Count0, int Count1, int Count2, int Count3, int Count4, int Count5, int Count6);
    double GetCoinsNum() const;
    double GetTotalCoinsNum() const;
    void AddPillows();
    int32_t& Stone(int kind);

    // Clock and derived values
    double GetCurrentTime() const;
    bool IsSpeedX2() const;
    double CoinRatio() const;
    // The income multiplier with this many treasures unlocked, without the boost.
    static double TreasureMultiplier(int32_t treasures);
    int TicketsLevel() const;
    int TicketsSpeedCost() const;
    void DetermineRubiesSpeedCount();
    void ResetRubiesSpeedTime(const std::string& day);
    void BestUnlockAdd();
    // The day a jewel level was first reached, 0 when it is not known.
    int32_t FoundDay(int level) const;
    // Today's local day, in the count the found days use.
    int32_t Today() const;
    bool IsLevelUpPending(int level) const;
    // A level reached waits for its bonus to be claimed; SaveLevelData stores the list with the level.
    void AddLevelUp(int level);
    void ClaimLevelUp(int level);
    void DataExploit();
    // The day text of a local date: year, "_", month, "_", day.
    static std::string DayText(int year, int month, int day);

private:
    void RunStartUp();
    void RepairStoredLists();
    void ScheduleAutoSave();
};

}  // namespace Quillon::Lustra
