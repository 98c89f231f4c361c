#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The heads-up layer over the board: counters, the buy and sell buttons, and the refresh operations.
class MainUIManager : public Engine::SingleInstance<MainUIManager> {
public:
    Engine::GameObject* LeftBtns = nullptr;
    Engine::GameObject* BottomBtns = nullptr;
    Engine::GameObject* StartBtn = nullptr;
    Engine::GameObject* StoneBtn = nullptr;
    Engine::GameObject* DeleteBtn = nullptr;
    Engine::GameObject* SpeedBtn = nullptr;
    Engine::GameObject* BuffBtn = nullptr;
    Engine::GameObject* ExtraBtn = nullptr;
    Engine::GameObject* rewardBtn = nullptr;
    Engine::GameObject* DeleteBtnPos = nullptr;
    Engine::GameObject* speedImg = nullptr;
    Engine::GameObject* MissionTipsImg = nullptr;
    Engine::GameObject* ExtraJewelTipsImg = nullptr;
    Engine::GameObject* TreasureTipsImg = nullptr;
    Engine::GameObject* ShopImg = nullptr;
    Engine::Text* speedTimeTxt = nullptr;
    Engine::Text* LevelTxt = nullptr;
    Engine::Text* TicketsTxt = nullptr;
    Engine::Text* CoinsTxt = nullptr;
    Engine::Text* StoneCostTxt = nullptr;
    Engine::Text* earningPerSecTxt = nullptr;
    float SystemNum = 0;
    int32_t FreeRubiesBtnShowNum = 0;
    // Jewel payments to wait per board slot after the free-rubies button is pressed.
    static constexpr int kRubiesWaitPerSlot = 30;

    void Awake() override;
    void OnScreenResize() override;
    void InitMainUI();
    void SetMainUI();
    void ResetCoinsTxt();
    void ResetTicketsTxt();
    void ResetLevelTxt();
    void ResetStoneCostTxt();
    void ResetEarningSpeedText();
    void UpdateButtonState(bool showTime);
    void UpdateSpeedBtnTime();
    void BtnCtrl();
    void RewardBtnAutoShowCount();
    void HideFreeRubiesBtn();
    void ShowMissionTips();
    void HideMissionTips();
    void ShowExtraJewelTips();
    void HideExtraJewelTips();
    void ShowTreasureTips();
    void HideTreasureTips();
    void ShopImgAni01();
    Engine::Routine ShopIconBeats();
    void ShopImgAniStart();
    void ShopImgAniEnd();

    // Button handlers
    void BtnBuyStone();
    void ShowJewelShop();
    void ShowCauseInfo();
    void ShowSpeedX2();
    void BtnShowTreasureUI();
    void ShowExtraBoxUI();
    void ShowAds();
    void BtnTest();

private:
    void PlaceSellSpot();
};

}  // namespace Quillon::Lustra
