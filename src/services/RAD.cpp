/*
 * Runs a loop of loading and checking for one rewarded video. RADStart fills the unit list and
 * begins it; each load books a check through RequestAds, which loads again while nothing can be
 * shown and ends the loop once something can. Showing sets playing, which blocks loads until the
 * closed or failed event clears it and starts the loop again. OnLoaded hands a finished ad to
 * AdToShow, and readyToShow revives the loop when a held video can no longer be shown.
 */
#include "services/RAD.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/ADManager.h"
#include "services/TipsManager.h"

namespace UniversalPlugins::CommonToolComponents {

namespace {
constexpr int32_t kLastUnit = 2;
Engine::Advertising* Sdk() { return Engine::Runtime::Get().services.ads; }
}  // namespace

void RAD::Awake() { RADs = this; }
RAD::~RAD() {
    // Another RAD may have awoken since and taken the pointer; that one must stay reachable.
    if (RADs == this) RADs = nullptr;
}

void RAD::RADStart() {
    IDToLoad = {adUnitIdHigh, adUnitIdMiddle, adUnitIdAll};
    NextID = 0;
    RequestAds();
}

void RAD::RequestAds() {
    if (!playing && !Showable()) LoadRewardedAd();
}

void RAD::LoadRewardedAd() {
    // A load can start before the booked check is due; dropping that check keeps a single one
    // pending.
    CancelInvoke();
    DestroyAd();
    if (Engine::Advertising* sdk = Sdk())
        sdk->LoadRewardedAd(IDToLoad[static_cast<size_t>(NextID)],
                            [this](std::shared_ptr<Engine::RewardedAd> ad, const Engine::AdResult& error) {
                                OnLoaded(std::move(ad), error);
                            });
    // NextID moves on whether or not this load succeeds: from 0, successive loads ask for high,
    // middle and all, then stay on all.
    SetNextID();
    Invoke("RequestAds", kCheckSeconds, [this] { RequestAds(); });
}

void RAD::OnLoaded(std::shared_ptr<Engine::RewardedAd> ad, const Engine::AdResult& error) {
    if (!ad || error) {
        Engine::Log::Info("Rewarded ad failed to load an ad with error : " + (error ? error->message : "no ad"));
        if (ad) ad->Destroy();
        return;
    }
    Engine::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    RegisterEventHandlers(*ad);
    RegisterReloadHandler(*ad);
    AdToShow = std::move(ad);
}

void RAD::SetNextID() {
    if (NextID < kLastUnit) ++NextID;
}

void RAD::ShowRewardBasedVideo() {
    if (Showable()) {
        playing = true;
        AdToShow->Show([this](const Engine::AdReward&) {
            ADManager::instance->GetVideoReward();
            // Reset only inside the reward callback, so a video closed early leaves NextID where
            // it stood.
            NextID = 0;
        });
        return;
    }
    Engine::Log::Info("Reward based video ad is not ready yet");
    ShowTipOf("TxtVideoLoadingTips");
    // Unlike readyToShow, this does not wait for a booked check: the next unit is asked for at
    // once.
    RequestAds();
}

// Features ask at every income pulse; while the 3-second check is pending they start no load of their own, so
// the chain keeps its pace however busy the board is.
bool RAD::readyToShow() {
    if (Showable()) return true;
    if (!IsInvoking("RequestAds")) RequestAds();
    return false;
}

void RAD::DestroyAd() {
    if (AdToShow) AdToShow->Destroy();
    AdToShow.reset();
}

void RAD::RegisterEventHandlers(Engine::RewardedAd& ad) {
    ad.OnAdPaid.Add([](const Engine::AdValue& value) {
        Engine::Log::Info("Rewarded ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    });
    ad.OnAdImpressionRecorded.Add([] { Engine::Log::Info("Rewarded ad recorded an impression."); });
    ad.OnAdClicked.Add([] { Engine::Log::Info("Rewarded ad was clicked."); });
    ad.OnAdFullScreenContentOpened.Add([] { Engine::Log::Info("Rewarded ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.Add([this] {
        Engine::Log::Info("Rewarded ad full screen content closed.");
        // Cleared first, since RequestAds starts nothing while playing is true.
        playing = false;
        DestroyAd();
        RequestAds();
    });
    ad.OnAdFullScreenContentFailed.Add([this](const Engine::AdError& error) {
        Engine::Log::Info("Rewarded ad failed to open full screen content with error : " + error.message);
        playing = false;
        DestroyAd();
        RequestAds();
    });
}

// A second handler on closing and failing: together with the first, a closed video starts two loads in a row,
// the second for the next unit of the chain.
void RAD::RegisterReloadHandler(Engine::RewardedAd& ad) {
    ad.OnAdFullScreenContentClosed.Add([this] {
        Engine::Log::Info("Rewarded Ad full screen content closed.");
        RequestAds();
    });
    ad.OnAdFullScreenContentFailed.Add([this](const Engine::AdError& error) {
        Engine::Log::Info("Rewarded ad failed to open full screen content with error : " + error.message);
        RequestAds();
    });
}

}  // namespace UniversalPlugins::CommonToolComponents
