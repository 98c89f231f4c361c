#include "progression/TreasureList.h"

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

void TreasureCell::UpdateTreasureItem(bool visible) {
    treasureIcon->color = visible ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
}

// Once at start-up: one cell per row of the buff table, laid out in a grid from the top left.
void TreasureList::InitTreasureList() {
    const auto& buffs = ConfigManager::instance->BuffList;
    const int unlocked = GameDataManager::instance->TreasureBuffLevel;
    for (size_t i = 0; i < buffs.size(); ++i) {
        Engine::GameObject& cell = *Engine::Runtime::Get().scene.Instantiate(treasureTemplate);
        cell.name = treasureTemplate;
        cell.SetParent(listHolder);
        cell.localScale = {1, 1, 1};
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        cell.localPosition = {(column - static_cast<float>(columns - 1) / 2) * cellStep.x, -row * cellStep.y, 0};
        auto* treasure = cell.GetComponent<TreasureCell>();
        BoardObjectManager::instance->GetImg(*treasure->treasureIcon, buffs[i].buffImg);
        treasure->UpdateTreasureItem(static_cast<int>(i) < unlocked);
        treasureCellList.push_back(treasure);
    }
}

void TreasureList::ResetList() {
    const int unlocked = GameDataManager::instance->TreasureBuffLevel;
    for (size_t i = 0; i < treasureCellList.size(); ++i)
        treasureCellList[i]->UpdateTreasureItem(static_cast<int>(i) < unlocked);
}

void TreasureList::UIShow() {
    ResetList();
    ShowWindow(false);
}

void TreasureList::UIHide() { HideWindow(); }

}  // namespace Quillon::Lustra
