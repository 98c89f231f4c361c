#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// One row of the jewel shop: a level, its picture, its earnings and its price.
class ShopJewelCell : public Engine::Behaviour {
public:
    int32_t jewelLevel = 0;
    double earnings = 0;  // per pulse; the label shows it per second with the income multiplier
    Engine::Button* buyBtn = nullptr;
    Engine::Image* currency = nullptr;
    Engine::Image* jewelIcon = nullptr;
    Engine::Text* price = nullptr;
    Engine::Text* speedTxt = nullptr;
    Engine::Text* earningsTxt = nullptr;
    Engine::SpriteRef jewelSprite;
    Engine::SpriteRef coinSprite, ticketsSprite;
    Engine::Color jewelColor1, jewelColor2;
    Engine::Color btnColor1, btnColor2, btnColor3;
    // The buy button's picture, in the same three cases as its colours.
    Engine::SpriteRef btnSprite1, btnSprite2, btnSprite3;
    // A level not yet on sale shows a lock on its button and, instead of its earnings, when it goes on sale.
    Engine::GameObject* lockIcon = nullptr;
    Engine::GameObject* earningsRow = nullptr;
    Engine::Text* unlockTxt = nullptr;
    // A level on sale the player cannot pay for dims its button and reddens its price, as the main buy button
    // does; the level the shop's best buy would buy carries a mark and a gold card.
    Engine::Color btnColorShort{0.45f, 0.45f, 0.5f, 1};
    Engine::Color priceColor{1, 1, 1, 1}, priceColorShort{1, 0.45f, 0.4f, 1};
    Engine::Image* card = nullptr;
    Engine::Color cardColor{1, 1, 1, 1}, bestCardColor{1, 0.84f, 0.42f, 1};
    Engine::GameObject* bestMark = nullptr;
    bool onSale = false;      // as last refreshed; a locked level is not bought, its button tells when it unlocks
    bool affordable = false;  // as last shown: the button and price colours follow it

    void SetJewelData(double levelEarnings);
    void SetBtnIndex();
    // Everything the row shows, made anew: on opening, after a purchase and in a new language.
    void UpdateJewelItem(bool visible);
    // After the coins or rubies changed: only the colours, and only when the player's means crossed the price.
    void FollowPurse();
    // After the income multiplier changed: the earnings line.
    void ShowEarnings();
    void MarkBest(bool best);

private:
    bool ForTickets() const;
    double Price() const;
    bool CanPay() const;
    void ShowAffordable();
};

}  // namespace Quillon::Lustra
