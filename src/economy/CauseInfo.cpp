/*
 * Fills the statistics window from the current game data. UpdateInfo runs before the window is
 * shown, and again through RefreshTexts when the language changes while it is open.
 */
#include "economy/CauseInfo.h"

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "economy/TrimNumberText.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

void CauseInfo::UIShow() {
    UpdateInfo();
    ShowWindow();
}

void CauseInfo::UIHide() { HideWindow(); }

void CauseInfo::RefreshTexts() { UpdateInfo(); }

void CauseInfo::UpdateInfo() {
    const GameDataManager& data = *GameDataManager::instance;
    const auto& rows = ConfigManager::instance->JewelDataList;
    // bestUnlock counts from 1 and the rows from 0: level 7 reads row 6, while 0 and 1 both read
    // row 0.
    const size_t best = data.bestUnlock > 1 ? static_cast<size_t>(data.bestUnlock - 1) : 0;
    if (best < rows.size()) unlockedJewel->sprite = BoardObjectManager::instance->GetSprite(rows[best].jewelImg);
    levelTxt->text = std::to_string(data.playerLevel);  // its caption says what the figure is
    totalEarningTxt->GetComponent<Engine::Text>()->text = TrimNumberText::ShortGeneral(data.GetTotalCoinsNum());
    // The income figure is left to MainUIManager.
    MainUIManager::instance->ResetEarningSpeedText();
    x2->SetActive(data.IsSpeedX2());
}

}  // namespace Quillon::Lustra
