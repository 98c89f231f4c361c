#include "economy/JewelShop.h"

#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/ListLayout.h"
#include "economy/ShopJewelCell.h"
#include "localization/R3.h"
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

// The press clicks and the purchase itself plays the spend sound, so a press that buys nothing only clicks.
void JewelShop::BuyJewelClick(int index, Engine::Vec2 pos) {
    SoundManager::instance->PlayButtonSound();
    HomeController::instance->CheckAndSpawnNewJewel(index, true, pos);
    UpdateJewelCells();
    UpdatePillowNum();
}

// A level goes on sale once a jewel two levels above it has been made since the last exploit.
int32_t JewelShop::UnlockLevel(size_t index) { return static_cast<int32_t>(index) + 3; }

std::string JewelShop::UnlockText(size_t index) {
    const auto& rows = ConfigManager::instance->JewelDataList;
    const int32_t level = UnlockLevel(index);
    if (rows.empty() || level > rows.back().level) return Localization::R3::strings::TxtLocked;
    return Localization::R3::strings::TxtUnlockAtJewel.Format({std::to_string(level)});
}

void JewelShop::UpdateJewelCells() {
    const int lastUnlock = GameDataManager::instance->lastUnlock;
    for (size_t i = 0; i < JewelCellList.size(); ++i)
        JewelCellList[i]->UpdateJewelItem(i == 0 || lastUnlock >= UnlockLevel(i));
}

void JewelShop::UpdatePillowNum() { PillowsText->text = std::to_string(PillowsManager::instance->EmptyPillowCount()); }

// The list starts again from its first row each time the window opens.
void JewelShop::ResetCellPos() {
    for (ShopJewelCell* cell : JewelCellList) cell->gameObject().localPosition = {};
    ShopHolder->GetComponent<ListLayout>()->ScrollTo(0);
}

}  // namespace Quillon::Lustra
