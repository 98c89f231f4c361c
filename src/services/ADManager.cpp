#include "services/ADManager.h"

#include <string>

#include "economy/BounsManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/MainUIManager.h"
#include "economy/OfflineEarning.h"
#include "economy/SpeedX2Dialog.h"
#include "platform/Log.h"
#include "progression/ExploitRewardAnime.h"
#include "progression/ExtraBoxManager.h"
#include "progression/MissionRewardAnime.h"
#include "services/DataManager.h"
#include "services/RAD.h"
#include "services/TipsManager.h"
#include "services/UmpManager.h"

namespace UniversalPlugins::CommonToolComponents {

using namespace Quillon::Lustra;

void ADManager::InitAdsSetting() {
    isAdReady = false;
    UmpManager::instance->InitUmp();
}

bool ADManager::isRADReady() const { return isAdReady && RAD::RADs->readyToShow(); }

void ADManager::PlayMode0Video() {
    mode = 0;
    PlayVideo();
}
void ADManager::PlayMode1Video() {
    mode = 1;
    PlayVideo();
}
void ADManager::PlayMode2Video() {
    mode = 2;
    PlayVideo();
}
void ADManager::PlayMode3Video() {
    mode = 3;
    PlayVideo();
}
void ADManager::PlayMode4Video() {
    mode = 4;
    PlayVideo();
}
void ADManager::PlayMode5Video() {
    mode = 5;
    PlayVideo();
}
void ADManager::PlayMode6Video() {
    mode = 6;
    PlayVideo();
}

// Before consent has started the loaders no video may even be requested: the player only hears it is coming.
void ADManager::PlayVideo() {
    if (isAdReady)
        RAD::RADs->ShowRewardBasedVideo();
    else
        VideoLoadingTips();
}

// The reward always goes to the feature that set the mode last.
void ADManager::GetVideoReward() {
    switch (mode) {
        case 0:
            OfflineEarning::instance->Double();
            break;
        case 1:
            GetVideoRewardAnime::instance->GrantFreeRubies();
            MainUIManager::instance->HideFreeRubiesBtn();
            break;
        case 2:
            SpeedX2Dialog::instance->FreeSpeedUp();
            break;
        case 3:
            BounsManager::instance->DoubleValue();
            break;
        case 4:
            ExtraBoxManager::instance->AddAllExp();
            break;
        case 5:
            MissionRewardAnime::instance->GetVideoReward();
            break;
        case 6:
            ExploitRewardAnime::instance->GetVideoReward();
            break;
        default:
            Engine::Log::Warning("no reward for video mode " + std::to_string(mode));
            return;
    }
    DataManager::instance->DataUpload("RewardVideo-" + std::to_string(mode));
}

void ADManager::VideoLoadingTips() { ShowTipOf("TxtVideoLoadingTips"); }

}  // namespace UniversalPlugins::CommonToolComponents
