#include "economy/CauseInfo.h"
#include "economy/LightAnime.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

using WindowKit::kGold;
using WindowKit::kSoft;

namespace {

// From one figure's caption to the next.
const W::Column kFigures{-40, 170};

// One of the player's figures: its caption over the place where the value is shown.
Engine::GameObject& Figure(const std::string& key, Engine::GameObject& box, int row) {
    const float y = kFigures.At(row);
    W::KeyLabel(key, box, {760, 56}, {0.5f, 1}, {0, y}, 38, kSoft);
    return Ui(key + "Value", box, {600, 80}, {0.5f, 1}, {0, y - 72});
}

}  // namespace

// The best jewel stands alone at the top; the player's own figures sit together in a box below it, each under its
// caption, so the level is never read as the jewel's.
void BuildStats() {
    const W::Window window = W::Build("CauseInfo", "BtnStats", {900, 1250});
    auto& info = window.manager.AddComponent<CauseInfo>();
    info.UIObj = &window.root;
    W::CloseButton(window.panel, LUSTRA_HANDLER(CauseInfo, info, UIHide));

    Engine::GameObject& panel = window.panel;
    W::KeyLabel("TxtBestNum", panel, {800, 60}, {0.5f, 1}, {0, -170}, 40, kSoft);
    Engine::GameObject& rays = Ui("Rays", panel, {380, 380}, {0.5f, 1}, {0, -370});
    UiImage(rays, "light_rays");
    rays.AddComponent<LightAnime>();
    info.unlockedJewel = &UiImage(Ui("BestJewel", panel, {250, 250}, {0.5f, 1}, {0, -370}), "");

    Engine::GameObject& box = Ui("Figures", panel, {800, 530}, {0.5f, 1}, {0, -840});
    auto& inset = UiImage(box, "panel_light");
    inset.type = Engine::Image::Type::Sliced;
    inset.color = {0.22f, 0.1f, 0.36f, 0.6f};  // a dark inset under the figures

    // The level in the badge the main screen shows it in.
    Engine::GameObject& badge = Ui("LevelBadge", Figure("TxtNumLevel", box, 0), {120, 120});
    UiImage(badge, "icon_level");
    info.levelTxt = &UiText(Ui("Text", badge, {72, 56}, {0.5f, 0.5f}, {0, 4}), 48, {0.35f, 0.2f, 0.02f, 1});
    info.levelTxt->bold = true;
    info.levelTxt->outline = {1, 0.95f, 0.7f, 0.9f};

    Engine::GameObject& income = Figure("TxtStatsTips1", box, 1);
    UiText(income, 56, kGold);
    info.earningPerSecondTxt = &income;
    info.x2 = &Ui("X2", income, {100, 100}, {1, 0.5f}, {30, 0});
    UiImage(*info.x2, "icon_speed");

    Engine::GameObject& total = Figure("TxtStatsTips2", box, 2);
    UiText(total, 56, kGold);
    info.totalEarningTxt = &total;
}

}  // namespace Quillon::Lustra::SceneParts
