#include "economy/ShopJewelCell.h"

#include "board/Jewel.h"
#include "core/GameDataManager.h"
#include "economy/JewelShop.h"
#include "economy/MainUIManager.h"
#include "economy/TrimNumberText.h"
#include "economy/UiPoint.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

void ShopJewelCell::SetJewelData(double levelEarnings) {
    earnings = levelEarnings;
    speedTxt->text = std::to_string(jewelLevel);
    ShowEarnings();
}

// What one jewel of the level pays a second at the income multiplier of now, as the main screen counts it.
void ShopJewelCell::ShowEarnings() { earningsTxt->text = MainUIManager::JewelPerSecondText(earnings); }

void ShopJewelCell::SetBtnIndex() {
    if (!onSale) {
        TipsManager::instance->ShowMessage(unlockTxt->text, 2);
        return;
    }
    const Engine::Vec3 at = UiPoint::WorldCentre(buyBtn->gameObject());
    JewelShop::instance->BuyJewelClick(jewelLevel - 1, {at.x, at.y});
}

void ShopJewelCell::UpdateJewelItem(bool visible) {
    price->color = priceColor;
    const GameDataManager& data = *GameDataManager::instance;
    const size_t index = static_cast<size_t>(jewelLevel - 1);
    const bool forTickets = jewelLevel - 1 >= data.TicketsLevel();
    onSale = visible;
    ShowEarnings();
    jewelIcon->sprite = jewelSprite;
    jewelIcon->color = visible ? jewelColor1 : jewelColor2;
    currency->gameObject().SetActive(visible);
    currency->sprite = forTickets ? ticketsSprite : coinSprite;
    lockIcon->SetActive(!visible);
    earningsRow->SetActive(visible);
    unlockTxt->gameObject().SetActive(!visible);
    auto& button = *buyBtn->gameObject().GetComponent<Engine::Image>();
    if (!visible) {
        button.color = btnColor3;
        button.sprite = btnSprite3;
        price->text.clear();
        unlockTxt->text = JewelShop::UnlockText(index);
        return;
    }
    const double amount = forTickets ? data.ticketsPriceList[index] : data.coinsPriceList[index];
    const bool affordable = forTickets ? data.tickets >= amount : data.coins >= amount;
    button.color = !affordable ? btnColorShort : forTickets ? btnColor2 : btnColor1;
    button.sprite = forTickets ? btnSprite2 : btnSprite1;
    price->color = affordable ? priceColor : priceColorShort;
    price->text = TrimNumberText::ShortAmount(amount);
}

void ShopJewelCell::MarkBest(bool best) {
    bestMark->SetActive(best);
    card->color = best ? bestCardColor : cardColor;
}

}  // namespace Quillon::Lustra
