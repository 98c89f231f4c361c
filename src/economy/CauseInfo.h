#pragma once
#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The statistics window: best jewel, player level, income per second, all coins ever earned, boost badge.
class CauseInfo : public Engine::SingleInstance<CauseInfo, WindowBehaviour> {
public:
    Engine::Image* unlockedJewel = nullptr;
    Engine::Text* levelTxt = nullptr;
    Engine::GameObject* earningPerSecondTxt = nullptr;
    Engine::GameObject* totalEarningTxt = nullptr;
    Engine::GameObject* x2 = nullptr;

    void UIShow();
    void UIHide();
    void UpdateInfo();

protected:
    void RefreshTexts() override;
};

}  // namespace Quillon::Lustra
