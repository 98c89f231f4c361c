#pragma once
#include "core/ShownValue.h"
#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The speed-x2 dialog: two minutes of boost for a video or for rubies, and the time left.
class SpeedX2Dialog : public Engine::SingleInstance<SpeedX2Dialog, WindowBehaviour> {
public:
    Engine::GameObject* RADBtn = nullptr;
    Engine::GameObject* ticketBtn = nullptr;
    Engine::Text* timer = nullptr;
    Engine::Slider* timeSlider = nullptr;
    Engine::GameObject* BarImg = nullptr;
    Engine::Text* ticketsCostText = nullptr;
    Engine::Text* buysTxt = nullptr;  // what one boost buys

    // Seconds one free or bought boost adds.
    static constexpr float kBoostSeconds = 120;
    // The bar is full from this many seconds up.
    static constexpr float kBarSeconds = 600;

    void UIShow();
    void UIHide();
    // The free button comes back as soon as the next video is ready, while the dialog stays open.
    void Update() override;
    void UpdateTime();
    void SetRADBtn();
    void FreeBtn();
    void FreeSpeedUp();
    void BuySpeedX2();
    void AddSpeedUp(double seconds);
    void RefreshTexts() override;
    // Whether the time left could not hold one more boost (it stops at 2^24 s).
    static bool AtLongest();

private:
    void AddBoostSeconds();
    ShownValue<long long> timerShown;
};

}  // namespace Quillon::Lustra
