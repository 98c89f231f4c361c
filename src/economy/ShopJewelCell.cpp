/*
 * Fills one shop row and passes its purchase to JewelShop. UpdateJewelItem decides between the
 * locked and the on-sale look and records it in onSale, which SetBtnIndex and FollowPurse then
 * rely on. Price and CanPay choose coins or tickets through ForTickets, so the amount shown and
 * the amount compared use the same currency.
 */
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

// On a locked row the press only repeats the unlock text that UpdateJewelItem wrote. Otherwise the
// shop gets the zero-based index and the button's centre.
void ShopJewelCell::SetBtnIndex() {
    if (!onSale) {
        TipsManager::instance->ShowMessage(unlockTxt->text, 2);
        return;
    }
    const Engine::Vec3 at = UiPoint::WorldCentre(buyBtn->gameObject());
    JewelShop::instance->BuyJewelClick(jewelLevel - 1, {at.x, at.y});
}

bool ShopJewelCell::ForTickets() const { return jewelLevel - 1 >= GameDataManager::instance->TicketsLevel(); }

// Levels count from 1 and the price lists from 0, so level 1 reads entry 0; jewelLevel must be at
// least 1 here.
double ShopJewelCell::Price() const {
    const GameDataManager& data = *GameDataManager::instance;
    const size_t index = static_cast<size_t>(jewelLevel - 1);
    return ForTickets() ? data.ticketsPriceList[index] : data.coinsPriceList[index];
}

bool ShopJewelCell::CanPay() const {
    const GameDataManager& data = *GameDataManager::instance;
    return (ForTickets() ? static_cast<double>(data.tickets) : data.coins) >= Price();
}

void ShopJewelCell::UpdateJewelItem(bool visible) {
    const bool forTickets = ForTickets();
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
    // A locked row returns before affordable is refreshed; FollowPurse tests onSale first, so the
    // old value is not used.
    if (!visible) {
        price->color = priceColor;
        button.color = btnColor3;
        button.sprite = btnSprite3;
        price->text.clear();
        unlockTxt->text = JewelShop::UnlockText(static_cast<size_t>(jewelLevel - 1));
        return;
    }
    button.sprite = forTickets ? btnSprite2 : btnSprite1;
    price->text = TrimNumberText::ShortAmount(Price());
    // Must be set before ShowAffordable, which only paints the stored flag and does not compare
    // the purse itself.
    affordable = CanPay();
    ShowAffordable();
}

// Runs at every payout while the shop is open: a row the payout leaves on the same side of its price is untouched.
void ShopJewelCell::FollowPurse() {
    if (!onSale || CanPay() == affordable) return;
    affordable = !affordable;
    ShowAffordable();
}

void ShopJewelCell::ShowAffordable() {
    auto& button = *buyBtn->gameObject().GetComponent<Engine::Image>();
    // Too little money overrides the currency's colour; the sprite still tells coins from tickets.
    button.color = !affordable ? btnColorShort : ForTickets() ? btnColor2 : btnColor1;
    price->color = affordable ? priceColor : priceColorShort;
}

void ShopJewelCell::MarkBest(bool best) {
    bestMark->SetActive(best);
    card->color = best ? bestCardColor : cardColor;
}

}  // namespace Quillon::Lustra
