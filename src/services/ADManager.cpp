/*
 * Links a request for a rewarded video to the reward it pays. A feature registers its reward under
 * a mode, a `PlayMode...` method stores that mode and asks for the video, and `GetVideoReward`
 * later looks the reward up by the stored mode. The mode is the only link between request and
 * reward, so it must be set before the video starts.
 */
#include "services/ADManager.h"

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/DataManager.h"
#include "services/RAD.h"
#include "services/TipsManager.h"
#include "services/UmpManager.h"

namespace UniversalPlugins::CommonToolComponents {

void ADManager::InitAdsSetting() {
    // Readiness is withdrawn before the consent step begins, so a request made in the meantime
    // gets the tip instead of a video.
    isAdReady = false;
    UmpManager::instance->InitUmp();
}

bool ADManager::VideosExist() { return Engine::Runtime::Get().services.ads != nullptr; }

// The flag is tested first, so the video loader is not asked anything until it is set.
bool ADManager::isRADReady() const { return isAdReady && RAD::RADs->readyToShow(); }

void ADManager::PlayMode0Video() {
    mode = kOfflineDoubled;
    PlayVideo();
}
void ADManager::PlayMode1Video() {
    mode = kFreeRubies;
    PlayVideo();
}
void ADManager::PlayMode2Video() {
    mode = kFreeBoost;
    PlayVideo();
}
void ADManager::PlayMode3Video() {
    mode = kBonusRaise;
    PlayVideo();
}
void ADManager::PlayMode4Video() {
    mode = kExtraBoxFilled;
    PlayVideo();
}
void ADManager::PlayMode5Video() {
    mode = kMissionPaidAgain;
    PlayVideo();
}
void ADManager::PlayMode6Video() {
    mode = kExploitPaidAgain;
    PlayVideo();
}

// Before consent has started the loaders no video may even be requested: the player only hears it is coming.
void ADManager::PlayVideo() {
    if (isAdReady)
        RAD::RADs->ShowRewardBasedVideo();
    else
        VideoLoadingTips();
}

void ADManager::OnReward(int32_t rewardMode, std::function<void()> grant) { rewards[rewardMode] = std::move(grant); }

// The reward always goes to the feature that set the mode last.
void ADManager::GetVideoReward() {
    const auto reward = rewards.find(mode);
    // A mode without a registered reward pays nothing and sends no event; it only leaves a warning
    // in the log.
    if (reward == rewards.end()) {
        Engine::Log::Warning("no reward for video mode " + std::to_string(mode));
        return;
    }
    reward->second();
    // The event follows the grant, so it is sent only after the reward's function has returned.
    DataManager::instance->DataUpload("RewardVideo-" + std::to_string(mode));
}

void ADManager::VideoLoadingTips() { ShowTipOf("TxtVideoLoadingTips"); }

}  // namespace UniversalPlugins::CommonToolComponents
