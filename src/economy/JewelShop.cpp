#include "economy/JewelShop.h"

#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/ListLayout.h"
#include "economy/ShopJewelCell.h"
#include "platform/Runtime.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

void JewelShop::InitShopJewelList() {
    const auto& rows = ConfigManager::instance->JewelDataList;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        Engine::GameObject& cellObject = *Engine::Runtime::Get().scene.Instantiate(JewelShopTemplate);
        cellObject.name = JewelShopTemplate;
        cellObject.SetParent(ShopHolder);
        cellObject.localScale = {1, 1, 1};
        cellObject.localPosition = {};
        ShopJewelCell& cell = *cellObject.GetComponent<ShopJewelCell>();
        cell.jewelLevel = rows[i].level;
        cell.jewelSprite = BoardObjectManager::instance->GetSprite(rows[i].jewelImg);
        cell.SetJewelData(rows[i].earnings);
        JewelCellList.push_back(&cell);
    }
}

void JewelShop::UIShow() {
    ResetCellPos();
    UpdateJewelCells();
    UpdatePillowNum();
    ShowWindow();
}

void JewelShop::UIHide() {
    HideWindow();
    HomeController::instance->OpenAllBox();
}

void JewelShop::BuyJewelClick(int index, Engine::Vec2 pos) {
    SoundManager::instance->PlayCoinSpendSound();
    HomeController::instance->CheckAndSpawnNewJewel(index, true, pos);
    UpdateJewelCells();
    UpdatePillowNum();
}

void JewelShop::UpdateJewelCells() {
    const int lastUnlock = GameDataManager::instance->lastUnlock;
    for (size_t i = 0; i < JewelCellList.size(); ++i)
        JewelCellList[i]->UpdateJewelItem(i == 0 || static_cast<int64_t>(i) + 2 < lastUnlock);
}

void JewelShop::UpdatePillowNum() { PillowsText->text = std::to_string(PillowsManager::instance->EmptyPillowCount()); }

// The list starts again from its first row each time the window opens.
void JewelShop::ResetCellPos() {
    for (ShopJewelCell* cell : JewelCellList) cell->gameObject().localPosition = {};
    ShopHolder->GetComponent<ListLayout>()->ScrollTo(0);
}

}  // namespace Quillon::Lustra
