/*
 * Builds a row per treasure once, then recolours and retexts those same rows whenever the list
 * opens or its texts are refreshed. The unlocked count in GameDataManager decides both the colours
 * and the opening page. The page position lives in the ListLayout, and the arrows are worked out
 * from it after a move.
 */
#include "progression/TreasureList.h"

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/ListLayout.h"
#include "platform/Runtime.h"
#include "progression/TreasureManager.h"

namespace Quillon::Lustra {

void TreasureCell::UpdateTreasureItem(bool visible) {
    treasureIcon->color = visible ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
}

// Once at start-up: one row per row of the buff table, in table order.
void TreasureList::InitTreasureList() {
    // Rows are appended without clearing, so a second call would double the list.
    const auto& buffs = ConfigManager::instance->BuffList;
    for (size_t i = 0; i < buffs.size(); ++i) {
        Engine::GameObject& cell = *Engine::Runtime::Get().scene.Instantiate(treasureTemplate);
        cell.name = treasureTemplate;
        cell.SetParent(listHolder);
        cell.localScale = {1, 1, 1};
        cell.localPosition = {0, 0, 0};
        auto* treasure = cell.GetComponent<TreasureCell>();
        BoardObjectManager::instance->GetImg(*treasure->treasureIcon, buffs[i].buffImg);
        treasureCellList.push_back(treasure);
    }
    ResetList();
    pages->ScrollTo(0);
}

// Locked treasures show as silhouettes, every one with its name and the bonus it brings once unlocked.
void TreasureList::ResetList() {
    const int unlocked = GameDataManager::instance->TreasureBuffLevel;
    for (size_t i = 0; i < treasureCellList.size(); ++i) {
        TreasureCell& cell = *treasureCellList[i];
        // With 3 unlocked, rows 0 to 2 are in colour and row 3 is the first silhouette.
        cell.UpdateTreasureItem(static_cast<int>(i) < unlocked);
        cell.nameTxt->text = TreasureManager::NameOf(i);
        // BonusText takes a number of treasures, not a row, hence the + 1.
        cell.bonusTxt->text = TreasureManager::BonusText(static_cast<int>(i) + 1);
    }
}

void TreasureList::UIShow() {
    ResetList();
    const int next = GameDataManager::instance->TreasureBuffLevel;
    // Integer division rounds down to the first row of a page: with 4 visible rows, 6 unlocked
    // opens at row 4. visibleRows must not be zero.
    pages->ScrollTo(next / pages->visibleRows * pages->visibleRows);
    ShowArrows();
    ShowWindow(false);
}

void TreasureList::PageUp() {
    pages->PageUp();
    ShowArrows();
}

void TreasureList::PageDown() {
    pages->PageDown();
    ShowArrows();
}

void TreasureList::ShowArrows() {
    PageUpBtn->SetActive(pages->first > 0);
    // With 10 rows, 4 visible, the arrow shows at first = 4 (8 < 10) and hides at first = 8.
    PageDownBtn->SetActive(pages->first + pages->visibleRows < static_cast<int>(treasureCellList.size()));
}

void TreasureList::UIHide() { HideWindow(); }

}  // namespace Quillon::Lustra
