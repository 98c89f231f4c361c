#pragma once

namespace Quillon::Lustra {

// Builds every object, window and binding of the game's one scene, then wakes them.
void BuildMainScene();

// The parts of the scene, built in this order.
namespace SceneParts {
void BuildTemplates();
void BuildManagers();
void BuildBoard();
void BuildHud();
void BuildShop();
void BuildSpeed();
void BuildStats();
void BuildCollection();
void BuildTreasure();
void BuildExtraBox();
void BuildLevelUp();
void BuildNewJewel();
void BuildMissions();
void BuildMissionReward();
void BuildFly();
void BuildLoading();
void BuildLocalization();
void BuildSettings();
void BuildTips();
void BuildOffline();
void BuildBonus();
void BuildRewardAnime();
void BuildAds();
void BuildDaily();
void BuildGuides();
void BuildServices();
void BuildRate();
void BuildSellConfirm();
}  // namespace SceneParts

}  // namespace Quillon::Lustra
