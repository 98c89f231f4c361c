/*
 * Assembles the bonus gift window and the dock button that opens it. The texts and buttons that
 * change at run time are handed to BounsManager through its pointers, and presses go back to its
 * handlers. Doubling has two ways in, a video or rubies, while the claim button is bound to
 * UIHide.
 */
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
    // Kinds 0 to 3 fill the upper row and 4 to 6 the lower, where k - 4 restarts the place: kind 5
    // takes place 1 of three.
    const W::Column rows{-440, 180};
    const W::Row four{4, 200}, three{3, 200};
    for (int k = 0; k < 7; ++k) {
        const bool top = k < 4;
        const float x = top ? four.At(k) : three.At(k - 4);
        const std::string kind = std::to_string(k);
        Engine::GameObject& stone = Ui("Stone" + kind, panel, {150, 170}, {0.5f, 1}, {x, rows.At(top ? 0 : 1)});
        UiImage(Ui("Icon", stone, {120, 120}, {0.5f, 1}, {0, -60}), "icon_stone" + kind);
        Engine::Text& count = UiText(Ui("Count", stone, {150, 60}, {0.5f, 0}, {0, 20}), 46);
        count.bold = true;
        // Labels are pushed in kind order, so stoneText[k] belongs to kind k. Reordering the loop
        // would put counts under the wrong icons.
        bonus.stoneText.push_back(&count);
    }
}

}  // namespace

void BuildBonus() {
    // The window closes only by taking the gift, so it has no close button.
    const W::Window window = W::Build("BounsManager", "TitleBonus", {920, 1250});
    auto& bonus = window.manager.AddComponent<BounsManager>();
    // The video's reward arrives through ADManager rather than from the button, so the doubling is
    // registered here under kBonusRaise. The lambda keeps a reference to the component, which must
    // live as long as the registration.
    The<ADManager>().OnReward(ADManager::kBonusRaise, [&bonus] { bonus.DoubleValue(); });
    bonus.UIObj = &window.root;

    Engine::GameObject& panel = window.panel;
    bonus.TimesText = &UiText(Ui("Times", panel, {500, 120}, {0.5f, 1}, {0, -230}), 96, W::kGold);
    bonus.TimesText->bold = true;
    BuildStones(panel, bonus);
    W::KeyLabel("TxtBonusDetail", panel, {860, 70}, {0.5f, 1}, {0, -840}, 40, W::kSoft);

    const W::VideoPair pair{410};
    Engine::GameObject& video = W::PictureButton("AdsBtn", panel, {390, 140}, {0.5f, 0}, {pair.Video(), 300},
                                                 "btn_blue", LUSTRA_HANDLER(BounsManager, bonus, AdsDoubleBtn));
    UiImage(Ui("Video", video, {80, 80}, {0, 0.5f}, {55, 4}), "icon_video");
    W::KeyLabel("BtnDouble", video, {260, 80}, {0.5f, 0.5f}, {40, 4}, 46);
    // Kept apart from BtnCost, so the manager can reach either offer on its own.
    bonus.BtnAds = &video;

    Engine::GameObject& rubies = W::PictureButton("CostBtn", panel, {390, 140}, {0.5f, 0}, {pair.Beside(), 300},
                                                  "btn_orange", LUSTRA_HANDLER(BounsManager, bonus, RubyDoubleBtn));
    UiImage(Ui("Ruby", rubies, {70, 70}, {0, 0.5f}, {50, 4}), "icon_ruby");
    // Just the price's label is kept here; the figure is not set by this builder.
    bonus.TicketsCostText = &UiText(Ui("Price", rubies, {80, 80}, {0, 0.5f}, {120, 4}), 48);
    W::KeyLabel("BtnDouble", rubies, {220, 80}, {0.5f, 0.5f}, {70, 4}, 46);
    bonus.BtnCost = &rubies;

    W::TextButton("TakeBtn", panel, W::kMainButton, {0, 120}, "btn_green", "BtnClaim", 54,
                  LUSTRA_HANDLER(BounsManager, bonus, UIHide));

    // The offer's button takes the dock's innermost right-hand place; it shows only until it is pressed, and the
    // dock tightens while it does.
    auto& dock = The<DockLayout>();
    bonus.BtnUI = &W::IconButton("BonusBtn", *dock.rightGroup, {0.5f, 0}, {0, 360}, 156, "icon_bonus",
                                 LUSTRA_HANDLER(BounsManager, bonus, UIShow));
    // Starts hidden, so the offer is not on the dock until something activates it.
    bonus.BtnUI->SetActive(false);
    // The dock's list takes the button even while it is hidden, and its place in that list follows
    // the order in which builders push.
    dock.right.push_back(bonus.BtnUI);
}

}  // namespace Quillon::Lustra::SceneParts
