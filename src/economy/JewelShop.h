#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
    std::vector<ShopJewelCell*> JewelCellList;

    void InitShopJewelList();
    void UIShow();
    void UIHide();
    void BuyJewelClick(int index, Engine::Vec2 pos);
    void UpdateJewelCells();
    void UpdatePillowNum();
    // The locked rows say in words when they unlock.
    void RefreshTexts() override { UpdateJewelCells(); }
    // The highest jewel level reached that puts level index `index` on sale (index 0 is always on sale).
    static int32_t UnlockLevel(size_t index);
    // What a locked cell says: the level to reach, or that it stays locked when no jewel goes that high.
    static std::string UnlockText(size_t index);

private:
    void ResetCellPos();
};

}  // namespace Quillon::Lustra
