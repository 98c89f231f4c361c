#include "economy/OfflineEarning.h"

#include <algorithm>
#include <cmath>

#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "core/StoredKeys.h"
#include "economy/AmountText.h"
#include "economy/BoostTime.h"
#include "economy/FlyAniManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/PlayerLevelManager.h"
#include "economy/TrimNumberText.h"
#include "localization/ISILocalization.h"
#include "platform/Runtime.h"
#include "services/ADManager.h"
#include "services/DataManager.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

// Multiplied in this order in doubles; nearbyint rounds a half to the even neighbour.
double OfflineEarning::Amount(double seconds, double earningPerSec, int32_t rate) {
    return std::nearbyint(std::min(seconds, kMostSeconds) * earningPerSec * rate / 100);
}

double OfflineEarning::StoredOffer() { return StoredKeys::ReadNumber(StoredKeys::offlineOffer); }

// An offer left open by the last run comes back with what the time since adds. The offer is stored with the
// moment it was made, so a save while it is open (or a kill) never drops it and never counts a second twice.
void OfflineEarning::ShowEarning(double seconds) {
    paid = false;
    AdBtn->SetActive(ADManager::instance->isRADReady());
    ShowWindow();
    value = StoredOffer() + Amount(seconds, PillowsManager::instance->GetEarnNum(), offlineEarningRate);
    valueTxt->text = TrimNumberText::ShortGeneral(value);
    awaySeconds = std::min(StoredKeys::ReadNumber(StoredKeys::offlineAway) + std::max(seconds, 0.0),
                           StoredKeys::Range::kLastSecond);
    countedSeconds = std::min(
        StoredKeys::ReadNumber(StoredKeys::offlineCounted) + std::clamp(seconds, 0.0, kMostSeconds), awaySeconds);
    RefreshTexts();
    const Engine::PrefsBatch batch(Engine::Runtime::Get().prefs);
    StoredKeys::WriteNumber(StoredKeys::offlineOffer, value);
    StoredKeys::WriteNumber(StoredKeys::offlineAway, awaySeconds);
    StoredKeys::WriteNumber(StoredKeys::offlineCounted, countedSeconds);
    StoredKeys::WriteNumber(StoredKeys::leavingTime, GameDataManager::instance->GetCurrentTime());
}

// The time away, and the most that is counted once the absence passed it.
void OfflineEarning::RefreshTexts() {
    using Localization::ISILocalization;
    awayTxt->text =
        ISILocalization::GetFormatedValueOf("TxtOfflineAway", {BoostTime::SpanText(awaySeconds)}).value_or("");
    cappedTxt->gameObject().SetActive(countedSeconds < awaySeconds);
    cappedTxt->text =
        ISILocalization::GetFormatedValueOf("TxtOfflineCapped", {BoostTime::SpanText(kMostSeconds)}).value_or("");
}

// The offer is paid: nothing of it waits in the store any more.
void OfflineEarning::Taken() {
    StoredKeys::WriteNumber(StoredKeys::offlineOffer, 0);
    StoredKeys::WriteNumber(StoredKeys::offlineAway, 0);
    StoredKeys::WriteNumber(StoredKeys::offlineCounted, 0);
}

// The offer opens in the start-up frame, before the ad service has had time to load a video.
void OfflineEarning::Update() {
    if (IsShown() && !paid && !AdBtn->activeSelf()) AdBtn->SetActive(ADManager::instance->isRADReady());
}

void OfflineEarning::ClaimClick() {
    if (paid) return;
    const PlayerAction action;
    paid = true;
    GameDataManager::instance->AddCoins(value);
    Taken();
    FlyAniManager::instance->CreateItem(FlyAniManager::kCoinIcon, 10);
    UIHide();
}

void OfflineEarning::DoubleClaimClick() { ADManager::instance->PlayMode0Video(); }

void OfflineEarning::TicketsDoubleBtn() {
    GameDataManager& data = *GameDataManager::instance;
    if (paid) return;
    if (data.tickets < ticketsCost) {
        SoundManager::instance->PlayButtonSound();
        ShowTipOf("TipsNeedMoreRuby");  // as the speed dialog says it
        return;
    }
    const PlayerAction action;  // the rubies, the coins and the experience are stored together
    DataManager::instance->DataUpload("UserubyOffline");
    data.RemoveTickets(ticketsCost);
    Double();
    PlayerLevelManager::instance->UpdateProgress(1);
}

// The doubled amount replaces the offer: 2 x in all, never 3 x.
void OfflineEarning::Double() {
    if (paid) return;
    const PlayerAction action;
    paid = true;
    Doublevalue = value + value;
    valueTxt->text = TrimNumberText::ShortGeneral(Doublevalue);
    GetVideoRewardAnime::instance->UIShow(0, 0);
    GetVideoRewardAnime::instance->rewardCountTxt->text = "x " + AmountText::General(Doublevalue);
    GameDataManager::instance->AddCoins(Doublevalue);
    Taken();
    UIHide();
}

void OfflineEarning::UIHide() { HideWindow(); }

}  // namespace Quillon::Lustra
