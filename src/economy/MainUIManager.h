#pragma once
#include <cstdint>
#include <functional>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// The heads-up layer over the board: counters, the buy and sell buttons, and the refresh operations.
class MainUIManager : public Engine::Behaviour {
public:
    static MainUIManager* instance;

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
    // Whether a rewarded video is ready; the ad service answers once it exists.
    std::function<bool()> isRADReady = [] { return false; };
    // Whether the jewel shop window is shown; the shop answers once it exists.
    std::function<bool()> ShopShown = [] { return false; };

    void Awake() override;
    void InitMainUI();
    void SetMainUI();
    void ResetCoinsTxt();
    void ResetTicketsTxt();
    void ResetLevelTxt();
    void ResetStoneCostTxt();
    void ResetEarningSpeedText();
    void BtnCtrl();
    void RewardBtnAutoShowCount();
    void HideFreeRubiesBtn();
    void ShopImgAni01();
    void ShopImgAniEnd();
    void BtnBuyStone();

private:
    void PlaceSellSpot();
};

}  // namespace Quillon::Lustra
