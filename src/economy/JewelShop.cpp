/*
 * Fills the shop with a cell per jewel on offer and keeps prices, locks and the best-buy mark in
 * step with the player's progress. Opening, buying and text refreshes repaint everything through
 * UpdateJewelCells, while coin and income changes touch only the parts that depend on them. A
 * position in JewelCellList is also the jewel's row in the table and its index in the price list,
 * so the three must stay in the same order.
 */
#include "economy/JewelShop.h"

#include <algorithm>

#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/ListLayout.h"
#include "economy/ShopJewelCell.h"
#include "economy/UiPoint.h"
#include "localization/R3.h"
#include "platform/Runtime.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

// Cells are appended, so a second call would double the list. Writing the bound as i + 1 leaves
// out the top level and also copes with an empty table, where size() - 1 would wrap.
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

void JewelShop::BestBuy() {
    const int best = BestBuyIndex();
    if (best < 0) {
        ShowTipOf("TipsNeedMoreCoins");
        return;
    }
    // No cell was pressed, so the purchase starts from the centre of the best-buy button.
    const Engine::Vec3 at = UiPoint::WorldCentre(BestBuyImg->gameObject());
    BuyJewelClick(best, {at.x, at.y});
}

int JewelShop::BestBuyIndex() const {
    // A negative level becomes 0 before the cast, which would otherwise turn it into a huge count.
    // With 30 cells and a TicketsLevel of 12, indexes 0 to 11 are considered.
    const GameDataManager& data = *GameDataManager::instance;
    // Rubies are never spent for the player: only the levels sold for coins count.
    const size_t forCoins = std::min(JewelCellList.size(), static_cast<size_t>(std::max(0, data.TicketsLevel())));
    // Runs from the highest index down, so the first match is the best. The test comes before the
    // decrement, which lets the unsigned index stop after 0.
    for (size_t i = forCoins; i-- > 0;)
        if (OnSale(i) && data.coins >= data.coinsPriceList[i]) return static_cast<int>(i);
    return -1;
}

void JewelShop::CoinsChanged() {
    // A closed shop can skip this because UIShow repaints all the cells.
    if (!UIObj || !UIObj->activeSelf()) return;
    for (ShopJewelCell* cell : JewelCellList) cell->FollowPurse();
    MarkBestBuy(BestBuyIndex());
}

void JewelShop::IncomeChanged() {
    // The ratio is checked last, so a closed shop leaves shownRatio alone.
    if (!UIObj || !UIObj->activeSelf() || !shownRatio.Changes(GameDataManager::instance->CoinRatio())) return;
    for (ShopJewelCell* cell : JewelCellList) cell->ShowEarnings();
}

// A level goes on sale once a jewel two levels above it has been made since the last exploit.
int32_t JewelShop::UnlockLevel(size_t index) { return static_cast<int32_t>(index) + 3; }

bool JewelShop::OnSale(size_t index) {
    // Index 1, the second level, needs a jewel of level 4.
    return index == 0 || GameDataManager::instance->lastUnlock >= UnlockLevel(index);
}

std::string JewelShop::UnlockText(size_t index) {
    const auto& rows = ConfigManager::instance->JewelDataList;
    const int32_t level = UnlockLevel(index);
    // If the table ends at level 40, index 37 asks for 40, but index 38 would ask for 41, which no
    // jewel reaches.
    if (rows.empty() || level > rows.back().level) return Localization::R3::strings::TxtLocked;
    return Localization::R3::strings::TxtUnlockAtJewel.Format({std::to_string(level)});
}

void JewelShop::UpdateJewelCells() {
    shownRatio.Changes(GameDataManager::instance->CoinRatio());
    for (size_t i = 0; i < JewelCellList.size(); ++i) {
        JewelCellList[i]->UpdateJewelItem(OnSale(i));
        JewelCellList[i]->MarkBest(false);
    }
    // The marks were just cleared, so this must be reset too, or MarkBestBuy would take the same
    // cell as already marked and return early.
    markedBest = -1;
    MarkBestBuy(BestBuyIndex());
}

void JewelShop::MarkBestBuy(int best) {
    // Coloured before the early return, because the button must dim even when there was no best
    // buy before and there is none now.
    if (BestBuyImg) BestBuyImg->color = best >= 0 ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.45f, 0.45f, 0.5f, 1};
    if (best == markedBest) return;
    if (markedBest >= 0) JewelCellList[static_cast<size_t>(markedBest)]->MarkBest(false);
    if (best >= 0) JewelCellList[static_cast<size_t>(best)]->MarkBest(true);
    markedBest = best;
}

void JewelShop::UpdatePillowNum() { PillowsText->text = std::to_string(PillowsManager::instance->EmptyPillowCount()); }

// The list starts again from its first row each time the window opens.
void JewelShop::ResetCellPos() {
    for (ShopJewelCell* cell : JewelCellList) cell->gameObject().localPosition = {};
    // Must follow the zeroing above, since scrolling sets the rows' heights again.
    ShopHolder->GetComponent<ListLayout>()->ScrollTo(0);
}

}  // namespace Quillon::Lustra
