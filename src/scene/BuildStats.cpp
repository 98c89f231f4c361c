#include "economy/CauseInfo.h"
#include "economy/LightAnime.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {
const Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};
const Engine::Color kSoft{0.85f, 0.8f, 1, 1};
}  // namespace

void BuildStats() {
    const W::Window window = W::Build("CauseInfo", "BtnStats", {900, 1250});
    auto& info = window.manager.AddComponent<CauseInfo>();
    info.UIObj = &window.root;
    W::CloseButton(window.panel, LUSTRA_HANDLER(CauseInfo, info, UIHide));

    Engine::GameObject& panel = window.panel;
    W::KeyLabel("TxtBestNum", panel, {800, 60}, {0.5f, 1}, {0, -190}, 40, kSoft);
    Engine::GameObject& rays = Ui("Rays", panel, {420, 420}, {0.5f, 1}, {0, -410});
    UiImage(rays, "light_rays");
    rays.AddComponent<LightAnime>();
    info.unlockedJewel = &UiImage(Ui("BestJewel", panel, {300, 300}, {0.5f, 1}, {0, -410}), "");
    info.levelTxt = &UiText(Ui("Level", panel, {600, 70}, {0.5f, 1}, {0, -640}), 50);

    W::KeyLabel("TxtStatsTips1", panel, {800, 60}, {0.5f, 1}, {0, -740}, 40, kSoft);
    Engine::GameObject& income = Ui("Income", panel, {600, 80}, {0.5f, 1}, {0, -810});
    UiText(income, 56, kGold);
    info.earningPerSecondTxt = &income;
    info.x2 = &Ui("X2", income, {100, 100}, {1, 0.5f}, {30, 0});
    UiImage(*info.x2, "icon_speed");

    W::KeyLabel("TxtStatsTips2", panel, {800, 60}, {0.5f, 1}, {0, -920}, 40, kSoft);
    Engine::GameObject& total = Ui("Total", panel, {600, 80}, {0.5f, 1}, {0, -990});
    UiText(total, 56, kGold);
    info.totalEarningTxt = &total;
}

}  // namespace Quillon::Lustra::SceneParts
