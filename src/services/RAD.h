#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Advertising.h"
#include "platform/GameObject.h"

namespace UniversalPlugins::CommonToolComponents {

// Keeps one rewarded video ready: it tries the units high, middle and all in turn, a new one every 3 seconds
// while none has loaded, and starts again from the high unit after a video that paid its reward.
class RAD : public Engine::Behaviour {
public:
    static inline RAD* RADs = nullptr;

    std::shared_ptr<Engine::RewardedAd> AdToShow;
    std::array<std::string, 3> IDToLoad;
    int32_t NextID = 0;
    std::string adUnitIdHigh, adUnitIdMiddle, adUnitIdAll;
    // A video is on screen: nothing loads until it closes, since a load destroys the video held.
    bool playing = false;

    // Seconds between two checks while no video is ready.
    static constexpr double kCheckSeconds = 3;

    void Awake() override;
    ~RAD() override;

    void RADStart();
    void RequestAds();
    void LoadRewardedAd();
    void SetNextID();
    void ShowRewardBasedVideo();
    bool readyToShow();
    void RegisterEventHandlers(Engine::RewardedAd& ad);
    void RegisterReloadHandler(Engine::RewardedAd& ad);

private:
    void OnLoaded(std::shared_ptr<Engine::RewardedAd> ad, const Engine::AdResult& error);
    void DestroyAd();
    bool Showable() const { return AdToShow && AdToShow->CanShowAd(); }
};

}  // namespace UniversalPlugins::CommonToolComponents
