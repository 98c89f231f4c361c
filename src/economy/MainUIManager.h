#pragma once
#include <cstdint>

#include "core/ShownValue.h"
#include "economy/CountUp.h"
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
    Engine::Text* StartCostTxt = nullptr;  // the price on the buy button's first form
    // The buy button's look while the coins pay for the next jewel, and while they do not.
    Engine::Color buyBtnColor1{1, 1, 1, 1};
    Engine::Color buyBtnColor2{0.45f, 0.45f, 0.5f, 1};  // as the shop dims what cannot be bought
    Engine::Color buyPriceColor1{1, 1, 1, 1};
    Engine::Color buyPriceColor2{1, 0.45f, 0.4f, 1};
    // The coins and rubies of a claimed reward still counting into their counters.
    CountUp coinsCountUp;
    CountUp ticketsCountUp;
    float SystemNum = 0;
    int32_t FreeRubiesBtnShowNum = 0;
    // Jewel payments to wait per board slot after the free-rubies button is pressed.
    static constexpr int kRubiesWaitPerSlot = 30;
    ShownValue<double> coinsShown;
    ShownValue<long long> speedTimeShown;

    void Awake() override;
    void OnScreenResize() override;
    void InitMainUI();
    void SetMainUI();
    void ResetCoinsTxt();
    void ResetTicketsTxt();
    // The counters count a granted amount in while its icons fly to them; the amount is already stored.
    void CountUpCoins(double amount);
    void CountUpTickets(int amount);
    void ResetLevelTxt();
    void ResetStoneCostTxt();
    void ResetEarningSpeedText();
    // An income as every label shows it, per second in the language's "/sec" text: one decimal below 10 (a level-1
    // jewel pays 1.4 a second), whole and shortened from there.
    static std::string PerSecondText(double perSecond);
    // What one jewel of these earnings a pulse pays a second at the income multiplier of now, in that form.
    static std::string JewelPerSecondText(double earnings);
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
    void ShowCollection();
    void ShowMission();
    void ShowSpeedX2();
    void BtnShowTreasureUI();
    void ShowExtraBoxUI();
    void ShowAds();
    void BtnTest();

private:
    void PlaceSellSpot();
    void ResetBuyBtnLook();
    bool CanAffordBuy() const;
};

}  // namespace Quillon::Lustra
