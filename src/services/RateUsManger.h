#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The rate-us window: offered once per install through the store's review flow when the player's jewels pass
// level 7, and opened from the settings to go to the store page.
class RateUsManger : public Engine::SingleInstance<RateUsManger, WindowBehaviour> {
public:
    Engine::GameObject* NormalBtn = nullptr;
    Engine::GameObject* CloseBtn = nullptr;
    Engine::GameObject* NeverBtn = nullptr;
    Engine::GameObject* AutoBtn = nullptr;
    int32_t num = 0;
    std::string Link;
    // Whether the game holds the offer back for now (a dialog that holds the board), set by the scene.
    std::function<bool()> OfferHeldBack;

    void Start() override;
    // After every jewel payment.
    void RateUIAutoShow();
    void RateUIShow();
    void RateUIHide();
    void BtnAuto();
    void BtnNever();
    void BtnNormal();
    void BtnClose();
    void OpenReview();

private:
    Engine::Routine IE_Review();
    void ShowButtons(bool automatic, bool never);
};

}  // namespace Quillon::Lustra
