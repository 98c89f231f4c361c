#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// The statistics window: best jewel, player level, income per second, all coins ever earned, boost badge.
class CauseInfo : public Engine::Behaviour {
public:
    static CauseInfo* instance;

    Engine::Image* unlockedJewel = nullptr;
    Engine::Text* levelTxt = nullptr;
    Engine::GameObject* earningPerSecondTxt = nullptr;
    Engine::GameObject* totalEarningTxt = nullptr;
    Engine::GameObject* UIObj = nullptr;
    Engine::GameObject* x2 = nullptr;

    void Awake() override;
    void UIShow();
    void UIHide();
    void UpdateInfo();
};

}  // namespace Quillon::Lustra
