#include "scene/MainScene.h"

#include "scene/SceneKit.h"

namespace Quillon::Lustra {

void BuildMainScene() {
    SceneParts::BuildTemplates();
    SceneParts::BuildManagers();
    SceneParts::BuildBoard();
    SceneParts::BuildHud();
    SceneParts::BuildGuides();
    SceneParts::BuildLocalization();
    SceneParts::BuildSettings();
    SceneParts::BuildServices();  // before the windows whose buttons share
    // The economy's windows cover every main-screen button, the settings button too.
    SceneParts::BuildShop();
    SceneParts::BuildSpeed();
    SceneParts::BuildStats();
    SceneParts::BuildCollection();
    SceneParts::BuildTreasure();
    SceneParts::BuildExtraBox();
    SceneParts::BuildLevelUp();
    SceneParts::BuildNewJewel();
    SceneParts::BuildMissions();
    SceneParts::BuildMissionReward();
    SceneParts::BuildOffline();
    SceneParts::BuildBonus();
    SceneParts::BuildDaily();
    SceneParts::BuildRate();
    SceneParts::BuildSellConfirm();
    // The reward celebration shows over the window whose reward it is.
    SceneParts::BuildRewardAnime();
    SceneParts::BuildFly();
    // The loading screen covers the whole main screen while the game starts.
    SceneParts::BuildLoading();
    SceneParts::BuildTips();
    SceneParts::BuildAds();
    SceneKit::Rt().scene.AwakePending();
}

}  // namespace Quillon::Lustra
