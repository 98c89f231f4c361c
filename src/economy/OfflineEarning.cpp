#include "economy/OfflineEarning.h"

#include <algorithm>
#include <cmath>

#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "core/StoredKeys.h"
#include "economy/AmountText.h"
#include "economy/FlyAniManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/PlayerLevelManager.h"
#include "economy/TrimNumberText.h"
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
    const Engine::PrefsBatch batch(Engine::Runtime::Get().prefs);
    StoredKeys::WriteNumber(StoredKeys::offlineOffer, value);
    StoredKeys::WriteNumber(StoredKeys::leavingTime, GameDataManager::instance->GetCurrentTime());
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
    StoredKeys::WriteNumber(StoredKeys::offlineOffer, 0);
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
    StoredKeys::WriteNumber(StoredKeys::offlineOffer, 0);
    UIHide();
}

void OfflineEarning::UIHide() { HideWindow(); }

}  // namespace Quillon::Lustra
