#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/WindowBehaviour.h"
#include "platform/SingleInstance.h"
#include "services/DailyStreak.h"

namespace Quillon::Lustra {

class DailyRewardItem;

// Once a calendar day the game offers seconds of the speed-x2 boost; claims on consecutive days walk through
// seven cells, and every further day of the streak pays the last one. A missed day starts again at the first.
class DailyRewardManager : public Engine::SingleInstance<DailyRewardManager, WindowBehaviour> {
public:
    DailyRewardItem* rewardCell7 = nullptr;
    DailyRewardItem* rewardCell8 = nullptr;
    // Boost seconds by cell; the last entry is the amount of rewardCell8.
    std::vector<int32_t> rewards{60, 90, 120, 180, 240, 300, 420, 480};
    std::vector<DailyRewardItem*> itemsList;
    int32_t lastDay = 0, lastMonth = 0;
    int32_t currDay = 0, currMonth = 0;
    // What a claimed day pays, set by the scene: its boost seconds, shown flying from the claimed cell.
    std::function<void(int32_t seconds, Engine::GameObject& cell)> PayReward;
    // How a cell writes its amount of boost seconds; the seconds and " S" when the scene gives no form.
    std::function<std::string(int32_t seconds)> AmountText;

    // Reads the last claim and today's date, settles the streak, then draws the cells as the claim will pay.
    void InitDailyReward();
    // Offered at the end of start-up once the tutorial is finished, when a claim is possible today.
    void UIShow();
    void BtnReward();
    void UIHide();
    // Whether today can be claimed; a broken streak sets the count back to 0 in memory.
    bool CanRewardDay();
    void FindLastTime();
    // The claim's record: today's date, its year, and one more day of the streak, stored together.
    void GetReward();
    // The days claimed in the current streak, at most 7.
    int32_t AlreadyGetReward() const;

private:
    DailyStreak::Claim LastClaim() const;
    Engine::LocalDate Today() const;
    int32_t currYear = 0;
    int32_t lastYear = 0;
    // Set once the claim has paid, so a second press while the window closes pays nothing.
    bool claimed = false;
};

}  // namespace Quillon::Lustra
