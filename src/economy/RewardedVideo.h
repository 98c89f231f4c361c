#pragma once
#include <functional>

namespace Quillon::Lustra {

// The rewarded-video service as the main screen and the speed dialog reach it. The ad service fills these
// in when the scene is built; without one no video is ever ready, so the buttons that offer one stay hidden.
struct RewardedVideo {
    static std::function<bool()> isRADReady;
    // Shows a video in a reward mode (0 to 6); the service calls the mode's reward once it is earned.
    static std::function<void(int mode)> PlayModeVideo;
    // The dialog that celebrates a watched video's reward: its mode and the amount it counts up.
    static std::function<void(int mode, int amount)> ShowRewardAnime;
};

}  // namespace Quillon::Lustra
