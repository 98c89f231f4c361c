#include "economy/ListLayout.h"
#include "economy/MainUIManager.h"
#include "economy/ZoomAnime.h"
#include "localization/LocalizedRow.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ShareManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

constexpr float kRowHeight = 196;
using WindowKit::kInk;

Engine::Text& InkText(Engine::Text& text, Engine::Text::Align align = Engine::Text::Align::Left) {
    text.color = kInk;
    text.outline = {0, 0, 0, 0};
    text.align = align;
    return text;
}

// A row: the medal, the mission over its bar, the rubies of the stage and the claim button over them.
Engine::GameObject& MissionRow(Engine::Scene& scene) {
    Engine::GameObject& cell = scene.Create("MissionItem");
    cell.layer = Engine::Layer::UI;
    cell.size = {900, kRowHeight - 14};
    cell.anchor = cell.pivot = {0.5f, 1};
    UiImage(cell, "panel_light").type = Engine::Image::Type::Sliced;
    cell.AddComponent<Localization::LocalizedRow>();  // the medal on the right in a language read from there
    auto& item = cell.AddComponent<MissionItem>();
    item.icon1 = Picture("icon_mission");
    item.icon2 = Picture("icon_star");
    item.icon3 = Picture("icon_check");
    item.missionIcon = &UiImage(Ui("Medal", cell, {120, 120}, {0, 0.5f}, {85, 0}), "icon_mission");
    // Two lines at most, wrapped where a language needs them, over the bar.
    item.missionLable = &InkText(UiText(Ui("Mission", cell, {470, 112}, {0, 0.5f}, {395, 34}), 40));
    item.missionSlider = &ProgressBar("Bar", cell, {470, 50}, {0, 0.5f}, {395, -62});
    item.missionNumLable = &UiText(Ui("Count", item.missionSlider->gameObject(), {470, 56}), 40);
    item.missionNumLable->bold = true;

    // The stage's rubies over the claim button, a count with its unit, so the player sees what a claim pays.
    Engine::GameObject& reward = Ui("Reward", cell, {240, 150}, {1, 0.5f}, {-135, 0});
    Engine::GameObject& rubies = Ui("Rubies", reward, {250, 60}, {0.5f, 0.5f}, {0, 42});
    item.gemNumTxt = &InkText(UiText(Ui("Text", rubies, {250, 60}), 40), Engine::Text::Align::Center);
    item.gemNumTxt->bold = true;
    Engine::GameObject& claim = W::PictureButton("Claim", reward, {240, 84}, {0.5f, 0.5f}, {0, -32}, "btn_green",
                                                 LUSTRA_HANDLER(MissionItem, item, GetReward));
    W::KeyLabel("BtnClaim", claim, {220, 76}, {0.5f, 0.5f}, {0, 3}, 40);
    claim.AddComponent<ZoomAnime>();
    item.rewardBtn = &claim;
    return cell;
}

}  // namespace

void BuildMissions() {
    Rt().resources.RegisterTemplate("MissionItem", MissionRow);
    const W::Window window = W::Build("MissionManager", "TitleMission", {1000, 1600});
    auto& missions = window.manager.AddComponent<MissionManager>();
    missions.UIObj = &window.root;
    // A share counts for the same mission as a daily claim.
    The<ShareManager>().OnShared = [&missions] { missions.AddMissionNum(MissionData::kDailyClaims); };
    missions.MissionCellTemplate = "MissionItem";
    W::CloseButton(window.panel, LUSTRA_HANDLER(MissionManager, missions, UIHide));

    Engine::GameObject& list =
        Ui("MissionList", window.panel, {900, kRowHeight * MissionData::kMissions}, {0.5f, 1}, {0, -170});
    list.pivot = {0.5f, 1};
    auto& layout = list.AddComponent<ListLayout>();
    layout.spacing = kRowHeight;
    layout.visibleRows = MissionData::kMissions;
    missions.MissionListObj = &list;

    // The indicator pulses on the missions button of the dock while a reward waits.
    Engine::GameObject& button = *The<MainUIManager>().MissionTipsImg->parent();
    missions.pointAni = &Ui("RewardWaiting", button, {56, 56}, {0.86f, 0.86f});
    UiImage(*missions.pointAni, "badge_red");
    missions.pointAni->AddComponent<ZoomAnime>();
    missions.pointAni->SetActive(false);
}

}  // namespace Quillon::Lustra::SceneParts
