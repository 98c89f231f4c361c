/*
 * Builds the window that asks for a rating and gives the settings a hook that shows it. The
 * answers and the close button lead to handlers of RateUsManger, which also keeps the buttons
 * themselves. The store link comes from the deployment values held by the settings, so those must
 * be loaded before this runs.
 */
#include "economy/UIManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/RateUsManger.h"
#include "services/SettingManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildRate() {
    const W::Window window = W::Build("RateUsManger", "TxtRateUs", {860, 980});
    auto& rate = window.manager.AddComponent<RateUsManger>();
    rate.UIObj = &window.root;
    // UIManager::instance is read inside the lambda, when the question is asked, so it need not
    // exist while the window is built.
    rate.OfferHeldBack = [] { return UIManager::instance->blockTapJewel(); };
    SettingManager& settings = The<SettingManager>();
    rate.Link = settings.deployment.Get("store_android");

    Engine::GameObject& panel = window.panel;
    UiImage(Ui("Stars", panel, {260, 260}, {0.5f, 1}, {0, -330}), "icon_rate");
    W::KeyLabel("TxtRateDetail", panel, {760, 200}, {0.5f, 1}, {0, -560}, 44);

    rate.AutoBtn = &W::PictureButton("AutoBtn", panel, {340, 140}, {0.5f, 0}, {190, 120}, "btn_green",
                                     LUSTRA_HANDLER(RateUsManger, rate, BtnAuto));
    W::KeyLabel("TxtRate", *rate.AutoBtn, {300, 100}, {0.5f, 0.5f}, {0, 6}, 50);
    rate.NeverBtn = &W::PictureButton("NeverBtn", panel, {340, 140}, {0.5f, 0}, {-190, 120}, "btn_gray",
                                      LUSTRA_HANDLER(RateUsManger, rate, BtnNever));
    W::KeyLabel("BtnNever", *rate.NeverBtn, {300, 100}, {0.5f, 0.5f}, {0, 6}, 50);
    // This button shares its height with the other two and lies across both: it spans -210 to 210,
    // they span 20 to 360 and -360 to -20. Showing it together with them would cover part of each.
    rate.NormalBtn = &W::PictureButton("NormalBtn", panel, {420, 140}, {0.5f, 0}, {0, 120}, "btn_orange",
                                       LUSTRA_HANDLER(RateUsManger, rate, BtnNormal));
    W::KeyLabel("TxtRateUs", *rate.NormalBtn, {380, 100}, {0.5f, 0.5f}, {0, 6}, 50);
    W::CloseButton(panel, LUSTRA_HANDLER(RateUsManger, rate, BtnClose));
    // Found by name, so this has to follow the CloseButton call that adds it.
    rate.CloseBtn = panel.FindChild("CloseBtn");
    settings.ShowRateUs = [&rate] { rate.RateUIShow(); };
}

}  // namespace Quillon::Lustra::SceneParts
