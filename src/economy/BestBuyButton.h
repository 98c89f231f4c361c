#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The best buy on the main screen, beside the buy row where the console is wide enough for it (tablets and wide
// monitors; a phone's row is full): one tap buys the highest jewel on sale that the coins pay for, as the shop's
// best buy does, straight onto the board. It shows once the shop sells more than the first level, shows the jewel
// and price it would buy, and dims while the coins pay for none.
class BestBuyButton : public Engine::SingleInstance<BestBuyButton> {
public:
    Engine::GameObject* button = nullptr;
    Engine::Image* jewelImg = nullptr;
    Engine::Text* priceTxt = nullptr;
    bool hasRoom = false;  // set by the screen fit

    // Shown or hidden, and its jewel, price and look, for the board, the coins and the prices as they are now.
    void Refresh();
    // Whether the game has a best buy to offer now, where there is room for it: from five slots on, once the shop
    // sells a second level (with only the first on sale it would buy what the green button buys).
    static bool Offered();
    void BtnBestBuy();

private:
    int shownLevel = -1;
};

}  // namespace Quillon::Lustra
