/*
 * Builds the popup that shows a reward: a title, a plate with light behind it, a count and a line
 * of text. The GetVideoRewardAnime component gets pointers to these parts and to one icon for each
 * of five kinds of reward. The free rubies video is tied in here as well, through a callback
 * registered with ADManager.
 */
#include "economy/GetVideoRewardAnime.h"
#include "economy/LightAnime.h"
#include "economy/MainUIManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildRewardAnime() {
    // It pops in by its own animation and closes itself, over the window whose reward it shows.
    const W::Window window = W::Build("GetVideoRewardAnime", "TitleGetVideoRewardAnime", {820, 940}, {.slides = false});
    auto& anime = window.manager.AddComponent<GetVideoRewardAnime>();
    // When the video pays, the rubies are granted first and the button that offered them is hidden
    // after that. MainUIManager::instance is read at that moment, not during the build.
    The<ADManager>().OnReward(ADManager::kFreeRubies, [&anime] {
        anime.GrantFreeRubies();
        MainUIManager::instance->HideFreeRubiesBtn();
    });
    anime.UIObj = &window.root;
    anime.title = &window.title;

    Engine::GameObject& panel = window.panel;
    anime.lightImg = &Ui("Light", panel, {700, 700}, {0.5f, 1}, {0, -410});
    UiImage(*anime.lightImg, "light_rays");
    anime.lightImg->AddComponent<LightAnime>();
    anime.rewardImg = &Ui("Reward", panel, {320, 320}, {0.5f, 1}, {0, -410});
    UiImage(*anime.rewardImg, "btn_round");
    // Makes an icon on the reward plate and returns its address for the component. The five get
    // the same size and the same place, so they lie on top of one another and one at a time should
    // be visible.
    const auto Icon = [&](const char* name, const char* picture) {
        Engine::GameObject& icon = Ui(name, *anime.rewardImg, {230, 230});
        UiImage(icon, picture);
        return &icon;
    };
    anime.coinIcon = Icon("Coin", "icon_coin");
    anime.speedIcon = Icon("Speed", "icon_speed");
    anime.ticketIcon = Icon("Ticket", "icon_ruby");
    anime.stoneIcon = Icon("Stone", "icon_stone4");
    anime.starIcon = Icon("Star", "icon_star");
    anime.rewardCountTxt = &UiText(Ui("Count", panel, {700, 110}, {0.5f, 1}, {0, -660}), 80, {1.0f, 0.87f, 0.36f, 1});
    anime.rewardCountTxt->bold = true;
    anime.detailTxt1 =
        &W::KeyLabel("TxtGetVideoRewardAnimeDetail1", panel, {760, 80}, {0.5f, 0}, {0, 130}, 50).gameObject();
    // Same size and place as the first detail line, so the two texts would overlap if both were
    // shown.
    anime.detailTxt2 =
        &W::KeyLabel("TxtGetVideoRewardAnimeDetail2", panel, {760, 80}, {0.5f, 0}, {0, 130}, 50).gameObject();
}

}  // namespace Quillon::Lustra::SceneParts
