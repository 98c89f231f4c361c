#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// Remembers which feature asked for a rewarded video and hands out that feature's reward once the video has
// been watched to the end. Modes: 0 offline earnings doubled, 1 free rubies, 2 free boost, 3 bonus raise,
// 4 the extra box filled, 5 a mission's rubies paid again, 6 the exploit's stones paid again.
class ADManager : public Engine::SingleInstance<ADManager> {
public:
    int32_t mode = 0;
    bool isAdReady = false;  // set once consent has started the loaders

    void InitAdsSetting();
    bool isRADReady() const;
    void PlayMode0Video();
    void PlayMode1Video();
    void PlayMode2Video();
    void PlayMode3Video();
    void PlayMode4Video();
    void PlayMode5Video();
    void PlayMode6Video();
    void PlayVideo();
    void GetVideoReward();
    void VideoLoadingTips();
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::ADManager;
}
