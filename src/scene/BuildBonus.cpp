#include <string>

#include "economy/BounsManager.h"
#include "economy/DockLayout.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

// The seven stone kinds in two rows, each with the count the gift grants.
void BuildStones(Engine::GameObject& panel, BounsManager& bonus) {
    constexpr float kRowY[] = {-440, -620};
    for (int k = 0; k < 7; ++k) {
        const bool top = k < 4;
        const float x = top ? -300.0f + 200.0f * static_cast<float>(k) : -200.0f + 200.0f * static_cast<float>(k - 4);
        const std::string kind = std::to_string(k);
        Engine::GameObject& stone = Ui("Stone" + kind, panel, {150, 170}, {0.5f, 1}, {x, kRowY[top ? 0 : 1]});
        UiImage(Ui("Icon", stone, {120, 120}, {0.5f, 1}, {0, -60}), "icon_stone" + kind);
        Engine::Text& count = UiText(Ui("Count", stone, {150, 60}, {0.5f, 0}, {0, 20}), 46);
        count.bold = true;
        bonus.stoneText.push_back(&count);
    }
}

}  // namespace

void BuildBonus() {
    // The window closes only by taking the gift, so it has no close button.
    const W::Window window = W::Build("BounsManager", "TitleBonus", {920, 1250});
    auto& bonus = window.manager.AddComponent<BounsManager>();
    The<ADManager>().OnReward(ADManager::kBonusRaise, [&bonus] { bonus.DoubleValue(); });
    bonus.UIObj = &window.root;

    Engine::GameObject& panel = window.panel;
    bonus.TimesText = &UiText(Ui("Times", panel, {500, 120}, {0.5f, 1}, {0, -230}), 96, {1.0f, 0.87f, 0.36f, 1});
    bonus.TimesText->bold = true;
    BuildStones(panel, bonus);
    W::KeyLabel("TxtBonusDetail", panel, {860, 70}, {0.5f, 1}, {0, -840}, 40, {0.85f, 0.8f, 1, 1});

    Engine::GameObject& video = W::PictureButton("AdsBtn", panel, {390, 140}, {0.5f, 0}, {-205, 300}, "btn_blue",
                                                 LUSTRA_HANDLER(BounsManager, bonus, AdsDoubleBtn));
    UiImage(Ui("Video", video, {80, 80}, {0, 0.5f}, {55, 4}), "icon_video");
    W::KeyLabel("BtnDouble", video, {260, 80}, {0.5f, 0.5f}, {40, 4}, 46);
    bonus.BtnAds = &video;

    Engine::GameObject& rubies = W::PictureButton("CostBtn", panel, {390, 140}, {0.5f, 0}, {205, 300}, "btn_orange",
                                                  LUSTRA_HANDLER(BounsManager, bonus, RubyDoubleBtn));
    UiImage(Ui("Ruby", rubies, {70, 70}, {0, 0.5f}, {50, 4}), "icon_ruby");
    bonus.TicketsCostText = &UiText(Ui("Price", rubies, {80, 80}, {0, 0.5f}, {120, 4}), 48);
    W::KeyLabel("BtnDouble", rubies, {220, 80}, {0.5f, 0.5f}, {70, 4}, 46);
    bonus.BtnCost = &rubies;

    Engine::GameObject& take = W::PictureButton("TakeBtn", panel, {420, 140}, {0.5f, 0}, {0, 120}, "btn_green",
                                                LUSTRA_HANDLER(BounsManager, bonus, UIHide));
    W::KeyLabel("BtnClaim", take, {380, 100}, {0.5f, 0.5f}, {0, 6}, 54);

    // The offer's button takes the dock's innermost right-hand place; it shows only until it is pressed, and the
    // dock tightens while it does.
    auto& dock = The<DockLayout>();
    bonus.BtnUI = &W::IconButton("BonusBtn", *dock.rightGroup, {0.5f, 0}, {0, 360}, 156, "icon_bonus",
                                 LUSTRA_HANDLER(BounsManager, bonus, UIShow));
    bonus.BtnUI->SetActive(false);
    dock.right.push_back(bonus.BtnUI);
}

}  // namespace Quillon::Lustra::SceneParts
