#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

class GiftBox;

// The main scene controller: the purchase rule, the boxes waiting to open and the income-pulse hooks.
class HomeController : public Engine::SingleInstance<HomeController> {
public:
    Engine::GameObject* AniPool = nullptr;
    Engine::GameObject* SpeedUpObj = nullptr;
    std::vector<GiftBox*> extraBoxList;
    // Seconds away handed to the offline-earnings offer at start-up; 0 when none was due.
    double offlineSecondsOffered = 0;

    void Start() override;
    void CheckAndSpawnNewJewel(int jewelLevel, bool hasBox, Engine::Vec2 position);
    void OpenAllBox();
    void JudgeShopAni();
    void ShowMergeNewJewel(int fromIndex);
    void CheckAndShowOfflineEarning();
    void ActiveSpeedUpObj();
    void DisActiveSpeedUpObj();
    void ShowGetCoinAnimation();
};

}  // namespace Quillon::Lustra
