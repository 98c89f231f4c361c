/*
 * Gives each hook a do-nothing default, since calling an empty std::function throws
 * std::bad_function_call.
 */
#include "economy/RewardedVideo.h"

namespace Quillon::Lustra {

std::function<bool()> RewardedVideo::isRADReady = [] { return false; };
std::function<void(int)> RewardedVideo::PlayModeVideo = [](int) {};
std::function<void(int, int)> RewardedVideo::ShowRewardAnime = [](int, int) {};

}  // namespace Quillon::Lustra
