#pragma once
#include <cstdint>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The offline earnings dialog: a share of the board's income for the time away, taken as it is, doubled by a
// video or doubled for rubies. It opens at start-up only and stays until one of its buttons pays; until then the
// offer is stored and comes back at the next start.
class OfflineEarning : public Engine::SingleInstance<OfflineEarning, WindowBehaviour> {
public:
    Engine::GameObject* AdBtn = nullptr;
    Engine::Text* valueTxt = nullptr;
    Engine::Text* awayTxt = nullptr;    // how long the player was away
    Engine::Text* cappedTxt = nullptr;  // shown when the time away passed what is counted
    double value = 0;
    // The seconds away the offer covers, and those of them it pays for.
    double awaySeconds = 0;
    double countedSeconds = 0;
    double Doublevalue = 0;
    int32_t offlineEarningRate = 5;
    int32_t ticketsCost = 5;

    // Time away beyond this many seconds earns nothing more.
    static constexpr double kMostSeconds = 40000;

    // The offer for `seconds` away from a board earning `earningPerSec`: whole coins, halves to the even one.
    static double Amount(double seconds, double earningPerSec, int32_t rate);
    // The coins of an offer the last run showed and the player has not taken yet.
    static double StoredOffer();

    // A video that becomes ready while the dialog is open brings its button.
    void Update() override;
    void ShowEarning(double seconds);
    void ClaimClick();
    void DoubleClaimClick();
    void TicketsDoubleBtn();
    void Double();
    void UIHide();
    void RefreshTexts() override;

private:
    void Taken();
    // Set once a button has paid, so a second press while the dialog slides out pays nothing.
    bool paid = false;
};

}  // namespace Quillon::Lustra
