#pragma once
#include <array>
#include <cstdint>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The extra box: a second source of jewels that fills by one point at every payout of a jewel on the board, pays a
// gift box of its own jewel when full, and climbs one jewel level at a time for rubies or stones.
class ExtraBoxManager : public Engine::SingleInstance<ExtraBoxManager, WindowBehaviour> {
public:
    Engine::GameObject* UIMain = nullptr;
    Engine::GameObject* UIWindow = nullptr;
    Engine::GameObject* UpGradeBtn = nullptr;
    Engine::GameObject* RewardBtn = nullptr;
    Engine::GameObject* RewardVedioBtn = nullptr;
    Engine::GameObject* UpGradeToBtn = nullptr;
    Engine::GameObject* ticketBtn = nullptr;
    Engine::Image* jewelImage = nullptr;
    Engine::Image* jewelImage01 = nullptr;
    Engine::Image* jewelImage02 = nullptr;
    Engine::Slider* mainSlider = nullptr;
    Engine::GameObject* progressImg = nullptr;
    Engine::Text* progressTxt = nullptr;
    Engine::Text* upGradeCostTxt = nullptr;
    int32_t ticketsCost = 0;
    int32_t upgradeStone = 0;
    std::array<Engine::Text*, 7> stoneTxt{};
    Engine::Text* stoneCostTxt = nullptr;
    Engine::Color color1;
    Engine::Color color2;

    // The reward mode of the video that fills the box.
    static constexpr int kVideoMode = 4;
    // Panels slide this far to the side, in canvas units.
    static constexpr float kSlide = 800;

    // The level index the box holds while the run catches up with the best one.
    static int32_t CatchUpLevel(int32_t lastUnlock, int32_t unlocked);

    void ResetExtraJewelUI();
    void ResetProgress();
    void ResetUpgradeWindow();
    void AddExp();
    void AddAllExp();
    void ShowRewardVedio();
    void GetReward();
    void BtnTicketsLevelUp();
    void BtnStonesLevelUp();
    void UIShow();
    void UIHide();
    void ShowWindow();
    void HideWindow();

private:
    int32_t Target() const;
    bool CanUpgrade() const;
    void ClampExp();
    void LevelUp();
    void ShowJewel(Engine::Image& image, int32_t levelIndex) const;
    void AniMainShow();
    void AniMainHide();
    void AniWindowShow();
    void AniWindowHide();
};

}  // namespace Quillon::Lustra
