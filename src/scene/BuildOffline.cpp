#include "economy/LightAnime.h"
#include "economy/OfflineEarning.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildOffline() {
    const W::Window window = W::Build("OfflineEarning", "TitleOffline", {900, 1150});
    auto& offline = window.manager.AddComponent<OfflineEarning>();
    The<ADManager>().OnReward(ADManager::kOfflineDoubled, [&offline] { offline.Double(); });
    offline.UIObj = &window.root;

    Engine::GameObject& panel = window.panel;
    Engine::GameObject& light = Ui("Light", panel, {600, 600}, {0.5f, 1}, {0, -360});
    UiImage(light, "light_rays");
    light.AddComponent<LightAnime>();
    UiImage(Ui("Coin", panel, {260, 260}, {0.5f, 1}, {0, -360}), "icon_coin");
    W::KeyLabel("TxtOfflineDetail", panel, {820, 70}, {0.5f, 1}, {0, -600}, 42, {0.85f, 0.8f, 1, 1});
    offline.valueTxt = &UiText(Ui("Value", panel, {700, 120}, {0.5f, 1}, {0, -700}), 96, {1.0f, 0.87f, 0.36f, 1});
    offline.valueTxt->bold = true;

    Engine::GameObject& video = W::PictureButton("AdBtn", panel, {390, 140}, {0.5f, 0}, {-205, 300}, "btn_blue",
                                                 LUSTRA_HANDLER(OfflineEarning, offline, DoubleClaimClick));
    UiImage(Ui("Video", video, {80, 80}, {0, 0.5f}, {55, 4}), "icon_video");
    W::KeyLabel("BtnDoubleClaim", video, {280, 80}, {0.5f, 0.5f}, {40, 4}, 46);
    offline.AdBtn = &video;

    Engine::GameObject& rubies = W::PictureButton("TicketBtn", panel, {390, 140}, {0.5f, 0}, {205, 300}, "btn_orange",
                                                  LUSTRA_HANDLER(OfflineEarning, offline, TicketsDoubleBtn));
    UiImage(Ui("Ruby", rubies, {70, 70}, {0, 0.5f}, {50, 4}), "icon_ruby");
    UiText(Ui("Price", rubies, {70, 80}, {0, 0.5f}, {115, 4}), 48).text = std::to_string(offline.ticketsCost);
    W::KeyLabel("BtnDouble", rubies, {220, 80}, {0.5f, 0.5f}, {70, 4}, 46);

    Engine::GameObject& take = W::PictureButton("ClaimBtn", panel, {420, 140}, {0.5f, 0}, {0, 120}, "btn_green",
                                                LUSTRA_HANDLER(OfflineEarning, offline, ClaimClick));
    W::KeyLabel("BtnClaim", take, {380, 100}, {0.5f, 0.5f}, {0, 6}, 54);
}

}  // namespace Quillon::Lustra::SceneParts
