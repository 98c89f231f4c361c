#include "economy/LightAnime.h"
#include "economy/Lustra.h"
#include "economy/ZoomAnime.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ShareManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {
constexpr float kStageY = -600;  // the centre of the jewels under the panel's top edge
}  // namespace

// The new jewel stands on a slot's tray in the middle of the panel, the two merged jewels slide in beside it.
void BuildNewJewel() {
    // It pops in by its own animation, not by the windows' slide.
    const W::Window window = W::Build("Lustra", "TitleNewPlaner", W::kDialogPanel, {.slides = false});
    auto& dialog = window.manager.AddComponent<Lustra>();
    dialog.UIObj = &window.root;
    dialog.titleObj = &window.title;

    Engine::GameObject& panel = window.panel;
    dialog.subTitleObj = &Ui("SubTitle", panel, {800, 80}, {0.5f, 1}, {0, -190});
    UiText(*dialog.subTitleObj, 52, W::kGold).bold = true;

    Engine::GameObject& stage = Ui("Stage", panel, {800, 600}, {0.5f, 1}, {0, kStageY});
    dialog.lightObj = &Ui("Light", stage, {760, 760});
    UiImage(*dialog.lightObj, "light_rays");
    dialog.lightObj->AddComponent<LightAnime>();
    dialog.trayObj = &Ui("Tray", stage, {330, 330}, {0.5f, 0.5f}, {0, -40});
    UiImage(*dialog.trayObj, "pillow_canmerge");
    dialog.mergeLightObj = &Ui("MergeLight", stage, {760, 140});
    UiImage(*dialog.mergeLightObj, "particle_glow");
    dialog.left = &UiImage(Ui("Left", stage, {200, 200}), "");
    dialog.right = &UiImage(Ui("Right", stage, {200, 200}), "");
    dialog.center = &UiImage(Ui("Center", stage, {300, 300}), "");

    dialog.bestObj = &Ui("Best", stage, {220, 220}, {0.5f, 0.5f}, {210, 170});
    UiImage(*dialog.bestObj, "icon_star");
    Engine::Text& best = W::KeyLabel("TxtBest", *dialog.bestObj, {200, 70}, {0.5f, 0.5f}, {0, -4}, 40);
    best.bold = true;
    best.outline = {0.45f, 0.2f, 0, 1};

    Engine::GameObject& close = W::TextButton("CloseBtn", panel, {420, 150}, {0, 130}, "btn_green", "BtnOk", 56,
                                              LUSTRA_HANDLER(Lustra, dialog, UIHide));
    close.AddComponent<ZoomAnime>();
    dialog.closeBtn = &close;
    dialog.shareBtn = &W::IconButton("ShareBtn", panel, {1, 0}, {-130, 130}, 130, "icon_share",
                                     LUSTRA_HANDLER(ShareManager, The<ShareManager>(), ShareImg));
}

}  // namespace Quillon::Lustra::SceneParts
