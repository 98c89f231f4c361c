#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ShownValue.h"
#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

class ShopJewelCell;

// The jewel shop window: one cell per level but the top one; bought jewels wait in gift boxes that open
// when the window closes.
class JewelShop : public Engine::SingleInstance<JewelShop, WindowBehaviour> {
public:
    Engine::GameObject* ShopHolder = nullptr;
    std::string JewelShopTemplate;
    Engine::Text* CoinsText = nullptr;
    Engine::Text* PillowsText = nullptr;
    Engine::Image* BestBuyImg = nullptr;  // the best buy's button, dimmed while the coins buy no jewel on sale
    std::vector<ShopJewelCell*> JewelCellList;

    void InitShopJewelList();
    void UIShow();
    void UIHide();
    void BuyJewelClick(int index, Engine::Vec2 pos);
    // One press buys the highest jewel on sale for coins that the coins pay for, as its cell's button would.
    void BestBuy();
    // That jewel's cell index, or -1 when the coins pay for none.
    int BestBuyIndex() const;
    // While the shop is open, its cells follow the coins: which the player can pay for, and the best buy. Only
    // what a change of the coins can change is redone, since it runs at every payout.
    void CoinsChanged();
    // While the shop is open, its earnings lines follow the income multiplier (a boost starting or ending).
    void IncomeChanged();
    // Every cell made anew.
    void UpdateJewelCells();
    void UpdatePillowNum();
    // The locked rows say in words when they unlock.
    void RefreshTexts() override { UpdateJewelCells(); }
    // The highest jewel level reached that puts level index `index` on sale (index 0 is always on sale).
    static int32_t UnlockLevel(size_t index);
    static bool OnSale(size_t index);
    // What a locked cell says: the level to reach, or that it stays locked when no jewel goes that high.
    static std::string UnlockText(size_t index);

private:
    void ResetCellPos();
    void MarkBestBuy(int best);
    int markedBest = -1;            // the cell carrying the best buy's mark, -1 for none
    ShownValue<double> shownRatio;  // the income multiplier the earnings lines show
};

}  // namespace Quillon::Lustra
