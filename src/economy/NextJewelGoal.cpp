#include "economy/NextJewelGoal.h"

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"

namespace Quillon::Lustra {

namespace {
const Engine::Color kSilhouette{0.08f, 0.02f, 0.16f, 0.95f};  // dark, over the glow behind it
}  // namespace

int NextJewelGoal::Level() const {
    // Checked before the step up: a damaged level far out of range must neither wrap nor index the table.
    const int last = GameDataManager::instance->lastUnlock;
    return last >= 0 && last < static_cast<int>(ConfigManager::instance->JewelDataList.size()) ? last + 1 : 0;
}

void NextJewelGoal::Refresh() {
    if (!goalObj) return;
    const int level = Level();
    goalObj->SetActive(level > 0);
    if (level == 0) return;
    const JewelData& row = ConfigManager::instance->JewelDataList[static_cast<size_t>(level - 1)];
    BoardObjectManager::instance->GetImg(*jewelIcon, row.jewelImg);
    jewelIcon->color = level <= GameDataManager::instance->bestUnlock ? Engine::Color{1, 1, 1, 1} : kSilhouette;
    earningsTxt->text = MainUIManager::JewelPerSecondText(row.earnings);
}

}  // namespace Quillon::Lustra
