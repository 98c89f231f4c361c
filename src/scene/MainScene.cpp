#include "scene/MainScene.h"

#include "scene/SceneKit.h"

namespace Quillon::Lustra {

void BuildMainScene() {
    SceneParts::BuildTemplates();
    SceneParts::BuildManagers();
    SceneParts::BuildBoard();
    SceneParts::BuildHud();
    SceneParts::BuildShop();
    SceneParts::BuildSpeed();
    SceneParts::BuildStats();
    SceneParts::BuildLevelUp();
    SceneParts::BuildFly();
    SceneParts::BuildLoading();
    SceneParts::BuildLocalization();
    SceneParts::BuildSettings();
    SceneParts::BuildTips();
    SceneKit::Rt().scene.AwakePending();
}

}  // namespace Quillon::Lustra
