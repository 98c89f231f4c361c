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
    rate.OfferHeldBack = [] { return UIManager::instance->blockTapJewel(); };
    SettingManager& settings = The<SettingManager>();
    rate.Link = settings.deployment.Get("store_android");

    Engine::GameObject& panel = window.panel;
    UiImage(Ui("Stars", panel, {260, 260}, {0.5f, 1}, {0, -330}), "icon_rate");
    W::KeyLabel("TxtRateDetail", panel, {760, 200}, {0.5f, 1}, {0, -560}, 44);

    const W::Row pair{2, 380};
    rate.AutoBtn = &W::TextButton("AutoBtn", panel, {340, 140}, {pair.At(1), 120}, "btn_green", "TxtRate", 50,
                                  LUSTRA_HANDLER(RateUsManger, rate, BtnAuto));
    rate.NeverBtn = &W::TextButton("NeverBtn", panel, {340, 140}, {pair.At(0), 120}, "btn_gray", "BtnNever", 50,
                                   LUSTRA_HANDLER(RateUsManger, rate, BtnNever));
    rate.NormalBtn = &W::TextButton("NormalBtn", panel, W::kMainButton, {0, 120}, "btn_orange", "TxtRateUs", 50,
                                    LUSTRA_HANDLER(RateUsManger, rate, BtnNormal));
    W::CloseButton(panel, LUSTRA_HANDLER(RateUsManger, rate, BtnClose));
    rate.CloseBtn = panel.FindChild("CloseBtn");
    settings.ShowRateUs = [&rate] { rate.RateUIShow(); };
}

}  // namespace Quillon::Lustra::SceneParts
