#include "economy/ShopJewelCell.h"

#include "core/GameDataManager.h"
#include "economy/AmountText.h"
#include "economy/JewelShop.h"
#include "economy/TrimNumberText.h"
#include "economy/UiPoint.h"

namespace Quillon::Lustra {

void ShopJewelCell::SetJewelData(int32_t levelEarnings) {
    earnings = levelEarnings;
    speedTxt->text = std::to_string(jewelLevel);
    TrimNumberText::SetText(*earningsTxt, std::to_string(earnings));
}

void ShopJewelCell::SetBtnIndex() {
    const Engine::Vec3 at = UiPoint::WorldCentre(buyBtn->gameObject());
    JewelShop::instance->BuyJewelClick(jewelLevel - 1, {at.x, at.y});
}

void ShopJewelCell::UpdateJewelItem(bool visible) {
    const GameDataManager& data = *GameDataManager::instance;
    const size_t index = static_cast<size_t>(jewelLevel - 1);
    const bool forTickets = jewelLevel - 1 >= data.TicketsLevel();
    jewelIcon->sprite = jewelSprite;
    jewelIcon->color = visible ? jewelColor1 : jewelColor2;
    currency->gameObject().SetActive(visible);
    currency->sprite = forTickets ? ticketsSprite : coinSprite;
    auto& button = *buyBtn->gameObject().GetComponent<Engine::Image>();
    if (!visible) {
        button.color = btnColor3;
        price->text.clear();
        return;
    }
    button.color = forTickets ? btnColor2 : btnColor1;
    const double amount = forTickets ? data.ticketsPriceList[index] : data.coinsPriceList[index];
    TrimNumberText::SetText(*price, AmountText::F0(amount));
}

}  // namespace Quillon::Lustra
