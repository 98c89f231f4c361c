/*
 * Fills one daily reward cell from the manager's reward list and streak, and carries out its
 * claim. `SetCellInfo` must run before `GetReward`, because the claim pays the amount stored in
 * the cell.
 */
#include "services/DailyRewardItem.h"

#include <string>

#include "core/PlayerAction.h"
#include "services/DailyRewardManager.h"
#include "services/DataManager.h"

namespace Quillon::Lustra {

void DailyRewardItem::SetCellInfo(int index) {
    const DailyRewardManager& manager = *DailyRewardManager::instance;
    rewardItemID = index;
    rewardItemCount = manager.rewards.at(static_cast<size_t>(index));
    rewardTxt->text = manager.AmountText ? manager.AmountText(rewardItemCount) : std::to_string(rewardItemCount) + " S";
    const int32_t claimed = manager.AlreadyGetReward();
    // With 3 days claimed, cells 0 to 2 are covered and cell 3 gets today's tint.
    const bool passed = claimed > 0 && index < claimed;
    coverImg->SetActive(passed);
    getedImg->SetActive(passed);
    if (cardImg) cardImg->color = index == claimed ? todayColor : Engine::Color{};
}

void DailyRewardItem::HideCover() {
    coverImg->SetActive(false);
    getedImg->SetActive(false);
}

void DailyRewardItem::GetReward() {
    const PlayerAction action;  // the streak and the boost it pays are stored together
    DailyRewardManager& manager = *DailyRewardManager::instance;
    // The streak moves on before the payment, which does not alter the amount, since
    // `rewardItemCount` was fixed when the cell was filled.
    manager.GetReward();
    if (manager.PayReward) manager.PayReward(rewardItemCount, gameObject());
    DataManager::instance->DataUpload("Day" + std::to_string(day));
}

}  // namespace Quillon::Lustra
