#pragma once
#include <array>

#include "core/WindowBehaviour.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

class Jewel;
class Pillow;

// Asks once before one of the player's three best jewels is sold on the sack: a slip of the finger while merging
// the best pair would throw away hours of play. The jewel goes back to its slot and nothing is paid until the
// player answers; the question is stored with the drop, so a leave or a kill shows it again, and "Sell" pays the
// stones and takes the jewel in one action.
class SellConfirm : public Engine::SingleInstance<SellConfirm, WindowBehaviour> {
public:
    Engine::Image* jewelImg = nullptr;
    std::array<Engine::GameObject*, 7> stoneFields{};
    std::array<Engine::Text*, 7> stoneTexts{};

    // A jewel is one of the three best while fewer than three jewels on the board are of a higher level.
    static bool IsAmongTheBest(const Jewel& jewel);
    // Shows the question for the jewel on `slot` and stores it with the action that asks.
    void Ask(const Pillow& slot);
    // At start-up: the question the last run left open, shown again while its jewel is still on the board.
    void ShowStored();
    void BtnSell();
    void BtnKeep();
    // The slot index asked about, or -1.
    int AskedSlot() const { return asked; }

private:
    void Show(int slotIndex, bool withSound);
    void Close();
    int asked = -1;  // the slot index asked about; -1 once answered
};

}  // namespace Quillon::Lustra
