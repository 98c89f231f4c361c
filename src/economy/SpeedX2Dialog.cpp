#include "economy/SpeedX2Dialog.h"

#include <algorithm>

#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "core/StoredKeys.h"
#include "economy/BoostTime.h"
#include "economy/FlyAniManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/PlayerLevelManager.h"
#include "economy/TrimNumberText.h"
#include "economy/UiPoint.h"
#include "localization/ISILocalization.h"
#include "progression/MissionData.h"
#include "progression/MissionManager.h"
#include "services/ADManager.h"
#include "services/DataManager.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

namespace {
constexpr Engine::Color kBarColor{0.11372549f, 0.7019608f, 0.85882354f, 1};
constexpr Engine::Color kNoBar{1, 1, 1, 0};
}  // namespace

void SpeedX2Dialog::UIShow() {
    UpdateTime();
    SetRADBtn();
    ShowWindow();
    TrimNumberText::SetText(*ticketsCostText, std::to_string(GameDataManager::instance->TicketsSpeedCost()));
    RefreshTexts();
}

void SpeedX2Dialog::RefreshTexts() {
    const std::string minutes = std::to_string(static_cast<int>(kBoostSeconds) / 60);
    buysTxt->text = Localization::ISILocalization::GetFormatedValueOf("TxtSpeedBuy", {minutes}).value_or("");
}

bool SpeedX2Dialog::AtLongest() {
    return BoostTime::Remaining() + kBoostSeconds > StoredKeys::Range::kMostBoostSeconds;
}

void SpeedX2Dialog::UIHide() { HideWindow(); }

void SpeedX2Dialog::Update() {
    if (IsShown() && !RADBtn->activeSelf()) SetRADBtn();
}

void SpeedX2Dialog::UpdateTime() {
    const float r = BoostTime::Remaining();
    BarImg->GetComponent<Engine::Image>()->color = r != 0 ? kBarColor : kNoBar;
    if (timerShown.Changes(BoostTime::ShownSeconds(r))) timer->text = BoostTime::TimerText(r);
    GameDataManager::instance->speedUpSec = r;
    timeSlider->value = std::min(r, kBarSeconds) / kBarSeconds;
}

void SpeedX2Dialog::SetRADBtn() { RADBtn->SetActive(ADManager::instance->isRADReady()); }

void SpeedX2Dialog::FreeBtn() {
    // A video would be watched for nothing: the time left cannot grow.
    if (AtLongest()) {
        SoundManager::instance->PlayButtonSound();
        ShowTipOf("TipBoostFull");
        return;
    }
    ADManager::instance->PlayMode2Video();
    SetRADBtn();
}

void SpeedX2Dialog::FreeSpeedUp() {
    const PlayerAction action;
    GetVideoRewardAnime::instance->UIShow(2, static_cast<int>(kBoostSeconds));
    AddBoostSeconds();
    MissionManager::instance->AddMissionNum(MissionData::kBoosts);
    HomeController::instance->ActiveSpeedUpObj();
    SetRADBtn();
}

void SpeedX2Dialog::BuySpeedX2() {
    SoundManager::instance->PlayCoinSpendSound();
    GameDataManager& data = *GameDataManager::instance;
    // A boost the remaining time could not hold (at its cap of 2^24 s) is not sold: it would be paid and then
    // cut away at the next start.
    if (AtLongest()) {
        ShowTipOf("TipBoostFull");
    } else if (data.tickets >= data.TicketsSpeedCost()) {
        const PlayerAction action;  // the rubies paid and the boost bought are stored together
        data.RemoveTickets(data.TicketsSpeedCost());
        DataManager::instance->DataUpload("UserubySpeed");
        FlyAniManager::instance->CreateItem(FlyAniManager::kSpeedIcon, 10);
        AddBoostSeconds();
        MissionManager::instance->AddMissionNum(MissionData::kBoosts);
        PlayerLevelManager::instance->UpdateProgress(1);
        HomeController::instance->ActiveSpeedUpObj();
        // The price stops at its top, 2 147 483 646 rubies, instead of running past the int32 range.
        if (data.ticketsSpeedCount < StoredKeys::Range::kMostBoosts) ++data.ticketsSpeedCount;
        TrimNumberText::SetText(*ticketsCostText, std::to_string(data.TicketsSpeedCost()));
        const Engine::Vec3 at = UiPoint::WorldCentre(*ticketBtn);
        BoardObjectManager::instance->ShowTicketEffect(at.x, at.y);
    } else {
        ShowTipOf("TipsNeedMoreRuby");  // the player learns why nothing happened
    }
    SetRADBtn();
}

// The two minutes of a free or bought boost are added to the time left in single precision.
void SpeedX2Dialog::AddBoostSeconds() {
    GameDataManager& data = *GameDataManager::instance;
    const float total =
        std::min(BoostTime::Remaining() + kBoostSeconds, static_cast<float>(StoredKeys::Range::kMostBoostSeconds));
    data.speedUpTime = data.GetCurrentTime() + static_cast<double>(total);
}

void SpeedX2Dialog::AddSpeedUp(double seconds) {
    GameDataManager& data = *GameDataManager::instance;
    data.speedUpTime = data.GetCurrentTime() + static_cast<double>(BoostTime::Remaining()) + seconds;
    HomeController::instance->ActiveSpeedUpObj();
}

}  // namespace Quillon::Lustra
