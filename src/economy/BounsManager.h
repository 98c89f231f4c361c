#pragma once
#include <cstdint>
#include <vector>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The bonus offer: after enough jewel payments a button offers a gift of stones of all seven kinds, which the
// player may raise up to five times (the first raise by a video or rubies, the rest for rubies at a doubling
// price) before taking it.
class BounsManager : public Engine::SingleInstance<BounsManager, WindowBehaviour> {
public:
    Engine::GameObject* BtnAds = nullptr;
    Engine::GameObject* BtnCost = nullptr;
    Engine::GameObject* BtnUI = nullptr;
    Engine::Text* TimesText = nullptr;
    Engine::Text* TicketsCostText = nullptr;
    std::vector<Engine::Text*> stoneText;
    int32_t stoneNum = 0;
    int32_t TimesNum = 0;
    int32_t TicketsCost = 2;
    bool isHide = false;

    // Jewel payments per board slot before the button shows.
    static constexpr int kPaymentsPerSlot = 180;
    static constexpr int kMostRaises = 5;

    // The rubies the next raise costs: 2, 4, 8, 16, 32.
    int RaisePrice() const;
    // A gift left open when the game ended comes back with its raises.
    void Start() override;
    void BounsAutoShow();
    void UIShow();
    void ResetUI();
    void RubyDoubleBtn();
    void AdsDoubleBtn();
    void DoubleValue();
    void UIHide();

    // The store key of the open gift: 0 none, else its raises + 1.

private:
    void Open(int raises);
    void SaveOpening();
    // One raise, shown in the dialog's own amounts.
    void Raise();
};

}  // namespace Quillon::Lustra
