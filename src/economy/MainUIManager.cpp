/*
 * Turns the stored game data into the main screen's counters, prices, income line and button
 * states, and passes presses on to the shop, the dialogs and the board. Little state is kept here:
 * the refresh methods read GameDataManager again, and one refresh often ends in another, as a new
 * price also recolours the buy button. The coin and ruby counters subtract what a running count-up
 * still holds back, so an amount has to be stored before its count-up starts. The screen ratio has
 * to be set before the rows are placed by it.
 */
#include "economy/MainUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/HomeController.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "economy/AmountText.h"
#include "economy/BestBuyButton.h"
#include "economy/BoostTime.h"
#include "economy/CauseInfo.h"
#include "economy/JewelCollection.h"
#include "economy/JewelShop.h"
#include "economy/LevelUpBonus.h"
#include "economy/NextJewelGoal.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/TrimNumberText.h"
#include "economy/UiPoint.h"
#include "localization/ISILocalization.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "progression/ExtraBoxManager.h"
#include "progression/GuideManager.h"
#include "progression/MissionManager.h"
#include "progression/TreasureManager.h"
#include "services/ADManager.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
// A granted amount waits for its first icons to arrive, then counts in.
constexpr double kCountUpDelay = 0.6;
constexpr double kCountUpSeconds = 0.6;
}  // namespace

void MainUIManager::Awake() {
    SingleInstance::Awake();
    // The income line is written by code, so it follows a language change itself.
    Quillon::Localization::ISILocalization::onLanguageChanged.push_back([this] { ResetEarningSpeedText(); });
}

// Needs the managers behind the labels to exist: the coin refresh writes into JewelShop and
// BestBuyButton, and the income refresh into CauseInfo, without a null check.
void MainUIManager::InitMainUI() {
    auto& rt = Engine::Runtime::Get();
    SystemNum = rt.screenRatio();
    PillowsManager::instance->SystemNum = SystemNum;
    SetMainUI();
    BtnCtrl();
    ResetTicketsTxt();
    ResetCoinsTxt();
    ResetStoneCostTxt();
    ResetEarningSpeedText();
    ResetLevelTxt();
    HideFreeRubiesBtn();
    HideMissionTips();
    HideExtraJewelTips();
    HideTreasureTips();
}

// The button rows follow the screen's new proportions.
void MainUIManager::OnScreenResize() {
    const auto& rt = Engine::Runtime::Get();
    SystemNum = rt.screenRatio();
    // MainScreenFit measures the buy row where this puts it and spreads the rows below from there,
    // so a fit made before this call would work from the row's old place.
    SetMainUI();
}

void MainUIManager::SetMainUI() {
    Engine::Log::Info("!!SystemNum" + AmountText::General(SystemNum));
    constexpr float kThresholds[] = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f};
    constexpr float kBottomY[] = {-390, -390, -390, -400, -410, -450, -460, -470, -480, -490, -500};
    // There is no break: later matches overwrite earlier ones, so the largest threshold not above
    // the ratio wins. At 1.85 the entries 1.5 to 1.8 match and the buy row ends at -400; from 2.5
    // on it stays at -500. Below 1.5 nothing matches and both rows keep the places they had. The
    // thresholds must stay in rising order.
    for (size_t i = 0; i < std::size(kThresholds); ++i)
        if (kThresholds[i] <= SystemNum) {
            LeftBtns->localPosition = {100, -110, 0};
            BottomBtns->localPosition = {0, kBottomY[i], 0};
        }
    BtnCtrl();
}

void MainUIManager::ResetCoinsTxt() {
    // The part of a grant still counting in is taken off the stored sum: with 1500 stored and 500
    // held the counter reads 1000, and 1300 once 200 are held. Spending during the count can push
    // the difference below zero, hence the clamp below.
    const double shown = GameDataManager::instance->GetCoinsNum() - std::round(coinsCountUp.Held());
    // Runs at every pulse of every jewel: the short form is made once for both counters, and only when the
    // amount shown changes.
    if (coinsShown.Changes(std::max(0.0, shown))) {
        const std::string coins = TrimNumberText::ShortGeneral(std::max(0.0, shown));
        CoinsTxt->text = coins;
        JewelShop::instance->CoinsText->text = coins;
        JewelShop::instance->CoinsChanged();
        BestBuyButton::instance->Refresh();
    }
    // Outside the check on purpose: a grant raises the stored coins while the shown amount stands
    // still, and the button goes by the stored coins.
    ResetBuyBtnLook();
}
void MainUIManager::ResetTicketsTxt() {
    const int64_t shown = GameDataManager::instance->tickets - std::llround(ticketsCountUp.Held());
    TrimNumberText::SetText(*TicketsTxt, std::to_string(std::max<int64_t>(0, shown)));
}

void MainUIManager::CountUpCoins(double amount) {
    // The callback redraws the counter by the same subtraction, which is why the amount must be in
    // the stored coins first; otherwise the counter would dip by the grant and climb back to where
    // it was.
    coinsCountUp.Start(CoinsTxt->gameObject(), amount, kCountUpDelay, kCountUpSeconds, [this] { ResetCoinsTxt(); });
}
void MainUIManager::CountUpTickets(int amount) {
    ticketsCountUp.Start(TicketsTxt->gameObject(), amount, kCountUpDelay, kCountUpSeconds,
                         [this] { ResetTicketsTxt(); });
}
void MainUIManager::ResetLevelTxt() { LevelTxt->text = std::to_string(GameDataManager::instance->playerLevel); }
void MainUIManager::ResetStoneCostTxt() {
    const std::string price = AmountText::F0(GameDataManager::instance->coinsPriceList[0]);
    for (Engine::Text* label : {StartCostTxt, StoneCostTxt}) TrimNumberText::SetText(*label, price);
    ResetBuyBtnLook();
}

// Compares the stored coins, not the shown ones, so a grant can be spent while it is still
// counting in. Coins equal to the price are enough.
bool MainUIManager::CanAffordBuy() const {
    const GameDataManager& data = *GameDataManager::instance;
    return data.coins >= data.coinsPriceList[0];
}

// The buy button dims while the coins fall short; it still takes the press, which tells the player why.
void MainUIManager::ResetBuyBtnLook() {
    const bool affordable = CanAffordBuy();
    // Both forms of the button are coloured, the hidden one too, so BtnCtrl can swap them without
    // a recolour.
    for (Engine::GameObject* button : {StartBtn, StoneBtn})
        button->GetComponent<Engine::Image>()->color = affordable ? buyBtnColor1 : buyBtnColor2;
    for (Engine::Text* label : {StartCostTxt, StoneCostTxt})
        label->color = affordable ? buyPriceColor1 : buyPriceColor2;
}

std::string MainUIManager::JewelPerSecondText(double earnings) {
    return PerSecondText(Jewel::PerSecond(earnings * GameDataManager::instance->CoinRatio()));
}

std::string MainUIManager::PerSecondText(double perSecond) {
    // Only the figure is shortened: the label carries it inside the language's "per second" text.
    std::string figure;
    // 1.4 becomes "1.4" and a negative income "0.0"; from 10 on the shortened form takes over.
    if (perSecond < 10) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", std::max(perSecond, 0.0));
        figure = buffer;
    } else {
        figure = TrimNumberText::ShortAmount(perSecond);
    }
    return Localization::ISILocalization::GetFormatedValueOf("TxtNumSecond", {figure}).value_or("");
}

void MainUIManager::ResetEarningSpeedText() {
    // The board pays its sum at every pulse of each jewel; the label shows what that is a second.
    const double perPulse = PillowsManager::instance->GetEarnNum() * GameDataManager::instance->CoinRatio();
    const std::string text = PerSecondText(Jewel::PerSecond(perPulse));
    earningPerSecTxt->text = text;
    CauseInfo::instance->earningPerSecondTxt->GetComponent<Engine::Text>()->text = text;
    // The goal's income scales with the same coin ratio and uses the same language text, so it is
    // refreshed along with this line.
    if (NextJewelGoal::instance) NextJewelGoal::instance->Refresh();
    if (JewelShop::instance) JewelShop::instance->IncomeChanged();
}

void MainUIManager::BtnCtrl() {
    const GameDataManager& data = *GameDataManager::instance;
    StartBtn->SetActive(true);
    // Everything optional goes off first and is switched on again from the data, so a reset that
    // lowers the slots or the level also takes its buttons away. The free-rubies button is not
    // switched back on here; RewardBtnAutoShowCount does that.
    for (Engine::GameObject* o : {StoneBtn, SpeedBtn, BuffBtn, ExtraBtn, rewardBtn, DeleteBtn, DeleteBtnPos})
        o->SetActive(false);
    // The fifth slot swaps the buy button's first form for the second and brings selling; the
    // sixth brings the speed button.
    if (data.pillows > 4) {
        StartBtn->SetActive(false);
        StoneBtn->SetActive(true);
        DeleteBtn->SetActive(true);
        DeleteBtnPos->SetActive(true);
        // The spot is read from the button a moment later, so that moves of the rows made right
        // after this call are taken in.
        Invoke("PlaceSellSpot", 0.1, [this] { PlaceSellSpot(); });
    }
    if (data.pillows > 5) SpeedBtn->SetActive(true);
    if (data.lastUnlock > 9) ExtraBtn->SetActive(true);
    if (data.bestUnlock > 14) BuffBtn->SetActive(true);
    if (data.lastUnlock > 23) ShowTreasureTips();
    BestBuyButton::instance->Refresh();
}

void MainUIManager::UpdateButtonState(bool showTime) {
    speedImg->SetActive(!showTime);
    speedTimeTxt->gameObject().SetActive(showTime);
    UpdateSpeedBtnTime();
}

void MainUIManager::UpdateSpeedBtnTime() {
    const float r = BoostTime::Remaining();
    // The text is rebuilt when the seconds to show change, while the stored remainder below is
    // updated on every call.
    if (speedTimeShown.Changes(BoostTime::ShownSeconds(r))) speedTimeTxt->text = BoostTime::TimerText(r);
    GameDataManager::instance->speedUpSec = r;
}

// The sell spot follows the sell button, which lives on the canvas, into the board's world.
void MainUIManager::PlaceSellSpot() { DeleteBtnPos->SetPosition(UiPoint::WorldCentre(*DeleteBtn)); }

void MainUIManager::RewardBtnAutoShowCount() {
    // Counts down one per call and then follows whether an ad is ready. After a press with 5 slots
    // the count is 5 * 30 = 150, so 150 calls only count and the 151st can show the button.
    if (FreeRubiesBtnShowNum == 0)
        rewardBtn->SetActive(ADManager::instance->isRADReady());
    else
        --FreeRubiesBtnShowNum;
}

void MainUIManager::HideFreeRubiesBtn() { rewardBtn->SetActive(false); }
void MainUIManager::ShowMissionTips() { MissionTipsImg->SetActive(true); }
void MainUIManager::HideMissionTips() { MissionTipsImg->SetActive(false); }
void MainUIManager::ShowExtraJewelTips() { ExtraJewelTipsImg->SetActive(true); }
void MainUIManager::HideExtraJewelTips() { ExtraJewelTipsImg->SetActive(false); }
void MainUIManager::ShowTreasureTips() { TreasureTipsImg->SetActive(true); }
void MainUIManager::HideTreasureTips() { TreasureTipsImg->SetActive(false); }

void MainUIManager::ShopImgAni01() {
    T::Kill(*ShopImg);  // one beat at a time, however often the hint is asked for
    StartRoutine(ShopIconBeats());
}

// The shop icon beats until the shop is opened.
Engine::Routine MainUIManager::ShopIconBeats() {
    Engine::GameObject& icon = *ShopImg;
    for (;;) {
        // One beat takes 0.7 seconds: three swings of 0.15, a pause of 0.1 and 0.15 back to full
        // size. The loop has no exit of its own and relies on the tween being killed.
        for (const float to : {1.2f, 0.8f, 1.2f}) co_await T::Scale(icon, to, 0.15);
        co_await T::Scale(icon, 1.0f, 0.15).SetDelay(0.1);
    }
}

void MainUIManager::ShopImgAniStart() { ShopImgAni01(); }

void MainUIManager::ShopImgAniEnd() {
    T::Kill(*ShopImg);
    // The kill can catch the icon in mid-swing, so its size is put back by hand.
    ShopImg->localScale = {1, 1, 1};
}

// The press clicks and the purchase itself plays the spend sound, so a press that buys nothing only clicks,
// beside its tip.
void MainUIManager::BtnBuyStone() {
    SoundManager::instance->PlayButtonSound();
    // A full board is answered before the price comes into it, so a player short of both space and
    // coins is told about the space.
    if (!PillowsManager::instance->GetEmptyPillow()) {
        ShowTipOf("TipNeedMoreSpace");
        return;
    }
    const Engine::Vec3 at = UiPoint::WorldCentre(*StartBtn);
    // Index 0 matches the price the button shows, coinsPriceList[0]. The button's centre is turned
    // into world coordinates because the jewel appears on the board, not on the canvas.
    HomeController::instance->CheckAndSpawnNewJewel(0, false, {at.x, at.y});
    GuideManager::instance->JudgeGuide();
}

void MainUIManager::ShowJewelShop() {
    ShopImgAniEnd();
    JewelShop::instance->UIShow();
}

void MainUIManager::ShowCauseInfo() { CauseInfo::instance->UIShow(); }
void MainUIManager::ShowCollection() { JewelCollection::instance->UIShow(); }
void MainUIManager::ShowMission() { MissionManager::instance->UIShow(); }
void MainUIManager::ShowSpeedX2() { SpeedX2Dialog::instance->UIShow(); }
void MainUIManager::BtnShowTreasureUI() { TreasureManager::instance->UIShow(); }
void MainUIManager::ShowExtraBoxUI() { ExtraBoxManager::instance->UIShow(); }

void MainUIManager::ShowAds() {
    ADManager::instance->PlayMode1Video();
    FreeRubiesBtnShowNum = GameDataManager::instance->pillows * kRubiesWaitPerSlot;
}

void MainUIManager::BtnTest() { LevelUpBonus::AddOneSlot(); }

}  // namespace Quillon::Lustra
