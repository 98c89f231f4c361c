/*
 * Keeps one button in step with the board, the coins and the prices, and carries out its purchase.
 * Refresh settles visibility first, then asks JewelShop which level to show. BtnBestBuy asks again
 * at the tap, so the purchase never relies on what was last drawn, and it ends with another
 * Refresh.
 */
#include "economy/BestBuyButton.h"

#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/AmountText.h"
#include "economy/JewelShop.h"
#include "economy/MainUIManager.h"
#include "economy/TrimNumberText.h"
#include "economy/UiPoint.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

bool BestBuyButton::Offered() { return GameDataManager::instance->pillows > 4 && JewelShop::OnSale(1); }

void BestBuyButton::Refresh() {
    const GameDataManager& data = *GameDataManager::instance;
    const bool shown = hasRoom && Offered();
    button->SetActive(shown);
    if (!shown) return;
    const int best = JewelShop::instance->BestBuyIndex();
    const int level = best >= 0 ? best : 0;  // nothing affordable: the cheapest, dimmed
    // shownLevel starts at -1, so the first visible refresh always sets the sprite; later ones
    // look it up only when the level changes.
    if (level != shownLevel) {
        jewelImg->sprite = BoardObjectManager::instance->GetSprite(
            ConfigManager::instance->JewelDataList[static_cast<size_t>(level)].jewelImg);
        shownLevel = level;
    }
    TrimNumberText::SetText(*priceTxt, AmountText::F0(data.coinsPriceList[static_cast<size_t>(level)]));
    const MainUIManager& ui = *MainUIManager::instance;
    // The colours test best, not level, because level 0 can mean either an affordable first jewel
    // or nothing affordable.
    button->GetComponent<Engine::Image>()->color = best >= 0 ? ui.buyBtnColor1 : ui.buyBtnColor2;
    priceTxt->color = best >= 0 ? ui.buyPriceColor1 : ui.buyPriceColor2;
}

void BestBuyButton::BtnBestBuy() {
    SoundManager::instance->PlayButtonSound();
    const int best = JewelShop::instance->BestBuyIndex();
    if (best < 0) {
        ShowTipOf("TipsNeedMoreCoins");
        return;
    }
    // A full board ends here with a tip, before any purchase is attempted.
    if (!PillowsManager::instance->GetEmptyPillow()) {
        ShowTipOf("TipNeedMoreSpace");
        return;
    }
    const Engine::Vec3 at = UiPoint::WorldCentre(*button);
    HomeController::instance->CheckAndSpawnNewJewel(best, false, {at.x, at.y});
    Refresh();
}

}  // namespace Quillon::Lustra
