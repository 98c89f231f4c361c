/*
 * Builds the window that pays what was earned while the player was away, and hands the
 * OfflineEarning component the texts and the button it keeps. The sum can be claimed as it is,
 * doubled for a video or doubled for rubies, and each of these presses goes to its own handler on
 * the component. The video's payment comes back another way, through a callback registered with
 * ADManager, so that service has to exist before this runs.
 */
#include "economy/OfflineEarning.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildOffline() {
    const W::Window window = W::Build("OfflineEarning", "TitleOffline", W::kDialogPanel);
    auto& offline = window.manager.AddComponent<OfflineEarning>();
    // The press of the video button goes to DoubleClaimClick; Double hangs on this callback
    // instead. The lambda holds the component by reference, so the registration must not outlive
    // it.
    The<ADManager>().OnReward(ADManager::kOfflineDoubled, [&offline] { offline.Double(); });
    offline.UIObj = &window.root;

    Engine::GameObject& panel = window.panel;
    W::Light(panel, 520, -310);
    UiImage(Ui("Coin", panel, {220, 220}, {0.5f, 1}, {0, -310}), "icon_coin");
    W::KeyLabel("TxtOfflineDetail", panel, {820, 96}, {0.5f, 1}, {0, -478}, 42, W::kSoft);
    offline.valueTxt = &UiText(Ui("Value", panel, {700, 110}, {0.5f, 1}, {0, -585}), 96, W::kGold);
    offline.valueTxt->bold = true;
    // How long the player was away, and the most that counts once that was passed.
    offline.awayTxt = &UiText(Ui("Away", panel, {820, 58}, {0.5f, 1}, {0, -670}), 42);
    offline.cappedTxt = &UiText(Ui("Capped", panel, {820, 54}, {0.5f, 1}, {0, -726}), 38, W::kSoft);

    // Both doubling buttons take their x from this one pair and share the height of 300, so they
    // move together when its number changes.
    const W::VideoPair pair{410};
    Engine::GameObject& video = W::PictureButton("AdBtn", panel, {390, 140}, {0.5f, 0}, {pair.Video(), 300}, "btn_blue",
                                                 LUSTRA_HANDLER(OfflineEarning, offline, DoubleClaimClick));
    UiImage(Ui("Video", video, {80, 80}, {0, 0.5f}, {55, 4}), "icon_video");
    W::KeyLabel("BtnDoubleClaim", video, {280, 80}, {0.5f, 0.5f}, {40, 4}, 46);
    offline.AdBtn = &video;

    Engine::GameObject& rubies =
        W::PictureButton("TicketBtn", panel, {390, 140}, {0.5f, 0}, {pair.Beside(), 300}, "btn_orange",
                         LUSTRA_HANDLER(OfflineEarning, offline, TicketsDoubleBtn));
    UiImage(Ui("Ruby", rubies, {70, 70}, {0, 0.5f}, {50, 4}), "icon_ruby");
    // The price is written once, from ticketsCost as it stands now; a cost changed later needs
    // this text set again.
    UiText(Ui("Price", rubies, {70, 80}, {0, 0.5f}, {115, 4}), 48).text = std::to_string(offline.ticketsCost);
    W::KeyLabel("BtnDouble", rubies, {220, 80}, {0.5f, 0.5f}, {70, 4}, 46);

    W::TextButton("ClaimBtn", panel, W::kMainButton, {0, 120}, "btn_green", "BtnClaim", 54,
                  LUSTRA_HANDLER(OfflineEarning, offline, ClaimClick));
}

}  // namespace Quillon::Lustra::SceneParts
