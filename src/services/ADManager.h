#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// Remembers which feature asked for a rewarded video and hands out that feature's reward once the video has
// been watched to the end. Each feature registers what its reward does while the scene is built, so the video
// service knows no feature.
class ADManager : public Engine::SingleInstance<ADManager> {
public:
    // The reward modes, by the numbers the analytics events carry.
    enum Mode : int32_t {
        kOfflineDoubled = 0,
        kFreeRubies = 1,
        kFreeBoost = 2,
        kBonusRaise = 3,
        kExtraBoxFilled = 4,
        kMissionPaidAgain = 5,
        kExploitPaidAgain = 6,
    };

    int32_t mode = 0;
    bool isAdReady = false;  // set once consent has started the loaders

    void InitAdsSetting();
    bool isRADReady() const;
    // Whether this platform has videos at all (the browser has no ad service): windows lay out without their video
    // buttons where it has none.
    static bool VideosExist();
    void PlayMode0Video();
    void PlayMode1Video();
    void PlayMode2Video();
    void PlayMode3Video();
    void PlayMode4Video();
    void PlayMode5Video();
    void PlayMode6Video();
    void PlayVideo();
    // What a watched video of `rewardMode` pays; one reward per mode, a later one replaces it.
    void OnReward(int32_t rewardMode, std::function<void()> grant);
    void GetVideoReward();
    void VideoLoadingTips();

private:
    std::map<int32_t, std::function<void()>> rewards;
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::ADManager;
}
