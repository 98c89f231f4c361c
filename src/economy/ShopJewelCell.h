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
    bool onSale = false;  // as last refreshed; a locked level is not bought, its button tells when it unlocks

    void SetJewelData(double levelEarnings);
    void SetBtnIndex();
    void UpdateJewelItem(bool visible);

private:
    void ShowEarnings();
};

}  // namespace Quillon::Lustra
