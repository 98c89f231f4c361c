#include "economy/MainUIManager.h"

#include <cmath>
#include <cstdio>

#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "economy/AmountText.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

MainUIManager* MainUIManager::instance = nullptr;

namespace T = Engine::Tweens;

void MainUIManager::Awake() { instance = this; }

void MainUIManager::InitMainUI() {
    auto& rt = Engine::Runtime::Get();
    SystemNum = static_cast<float>(rt.screenHeight()) / static_cast<float>(rt.screenWidth());
    PillowsManager::instance->SystemNum = SystemNum;
    SetMainUI();
    BtnCtrl();
    ResetTicketsTxt();
    ResetCoinsTxt();
    ResetStoneCostTxt();
    ResetEarningSpeedText();
    ResetLevelTxt();
    HideFreeRubiesBtn();
    MissionTipsImg->SetActive(false);
    ExtraJewelTipsImg->SetActive(false);
    TreasureTipsImg->SetActive(false);
}

void MainUIManager::SetMainUI() {
    Engine::Log::Info("!!SystemNum" + AmountText::General(SystemNum));
    constexpr float kThresholds[] = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f};
    constexpr float kBottomY[] = {-390, -390, -390, -400, -410, -450, -460, -470, -480, -490, -500};
    for (size_t i = 0; i < std::size(kThresholds); ++i)
        if (kThresholds[i] <= SystemNum) {
            LeftBtns->localPosition = {100, -110, 0};
            BottomBtns->localPosition = {0, kBottomY[i], 0};
        }
    BtnCtrl();
}

void MainUIManager::ResetCoinsTxt() { CoinsTxt->text = AmountText::General(GameDataManager::instance->GetCoinsNum()); }
void MainUIManager::ResetTicketsTxt() { TicketsTxt->text = std::to_string(GameDataManager::instance->tickets); }
void MainUIManager::ResetLevelTxt() { LevelTxt->text = std::to_string(GameDataManager::instance->playerLevel); }
void MainUIManager::ResetStoneCostTxt() {
    StoneCostTxt->text = AmountText::F0(GameDataManager::instance->coinsPriceList[0]);
}

void MainUIManager::ResetEarningSpeedText() {
    const double perSecond = PillowsManager::instance->GetEarnNum() * GameDataManager::instance->CoinRatio();
    earningPerSecTxt->text = AmountText::F0(perSecond) + "/s";
}

void MainUIManager::BtnCtrl() {
    const GameDataManager& data = *GameDataManager::instance;
    StartBtn->SetActive(true);
    for (Engine::GameObject* o : {StoneBtn, SpeedBtn, BuffBtn, ExtraBtn, rewardBtn, DeleteBtn, DeleteBtnPos})
        o->SetActive(false);
    if (data.pillows > 4) {
        StartBtn->SetActive(false);
        StoneBtn->SetActive(true);
        DeleteBtn->SetActive(true);
        DeleteBtnPos->SetActive(true);
        Invoke("PlaceSellSpot", 0.1, [this] { PlaceSellSpot(); });
    }
    if (data.pillows > 5) SpeedBtn->SetActive(true);
    if (data.lastUnlock > 9) ExtraBtn->SetActive(true);
    if (data.bestUnlock > 14) BuffBtn->SetActive(true);
    if (data.lastUnlock > 23) TreasureTipsImg->SetActive(true);
}

// The sell spot follows the sell button, which lives on the canvas, into the board's world.
void MainUIManager::PlaceSellSpot() {
    auto& rt = Engine::Runtime::Get();
    const Engine::Vec2 screen = rt.layout.CanvasToScreen(rt.layout.RectOf(*DeleteBtn).Center());
    Engine::Vec3 world = rt.ScreenToWorld(screen);
    world.z = 0;
    DeleteBtnPos->SetPosition(world);
}

void MainUIManager::RewardBtnAutoShowCount() {
    if (FreeRubiesBtnShowNum == 0)
        rewardBtn->SetActive(isRADReady());
    else
        --FreeRubiesBtnShowNum;
}

void MainUIManager::HideFreeRubiesBtn() { rewardBtn->SetActive(false); }

void MainUIManager::ShopImgAni01() {
    Engine::GameObject& icon = *ShopImg;
    T::Scale(icon, 1.2f, 0.15).OnComplete([this, &icon] {
        T::Scale(icon, 0.8f, 0.15).OnComplete([this, &icon] {
            T::Scale(icon, 1.2f, 0.15).OnComplete([this, &icon] {
                T::Scale(icon, 1.0f, 0.15).SetDelay(0.1).OnComplete([this] { ShopImgAni01(); });
            });
        });
    });
}

void MainUIManager::ShopImgAniEnd() {
    T::Kill(*ShopImg);
    ShopImg->localScale = {1, 1, 1};
}

void MainUIManager::BtnBuyStone() {
    SoundManager::instance->PlayCoinSpendSound();
    if (!PillowsManager::instance->GetEmptyPillow()) return;
    auto& rt = Engine::Runtime::Get();
    const Engine::Vec3 at = rt.ScreenToWorld(rt.layout.CanvasToScreen(rt.layout.RectOf(*StartBtn).Center()));
    HomeController::instance->CheckAndSpawnNewJewel(0, false, {at.x, at.y});
}

}  // namespace Quillon::Lustra
