/*
 * Assembles the speed boost window and ties it to the SpeedX2Dialog that runs it. The dialog
 * receives pointers to the bar, timer, texts and buttons made here, while the free button, the buy
 * button and the ad reward all call back into it. HomeController and ADManager are looked up on
 * the way, so both must be in place before this runs.
 */
#include "board/HomeController.h"
#include "economy/SpeedUpManager.h"
#include "economy/SpeedUpgrade.h"
#include "economy/SpeedX2Dialog.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildSpeed() {
    // The watcher rides on the boost object, which every added boost switches on again.
    The<HomeController>().SpeedUpObj->AddComponent<SpeedUpManager>();

    const W::Window window = W::Build("SpeedX2Dialog", "TitleSpeedUp", W::kDialogPanel);
    auto& dialog = window.manager.AddComponent<SpeedX2Dialog>();
    // The reward handler keeps a reference to the dialog, so the dialog must live for as long as
    // ADManager can call it.
    The<ADManager>().OnReward(ADManager::kFreeBoost, [&dialog] { dialog.FreeSpeedUp(); });
    // The window value is a local, but its members are references: this points at the scene object
    // and outlives the function.
    dialog.UIObj = &window.root;
    window.root.AddComponent<SpeedUpgrade>();
    W::CloseButton(window.panel, LUSTRA_HANDLER(SpeedX2Dialog, dialog, UIHide));

    Engine::GameObject& panel = window.panel;
    UiImage(Ui("Icon", panel, {260, 260}, {0.5f, 1}, {0, -300}), "icon_speed");
    W::KeyLabel("TxtSpeedtips1", panel, {800, 70}, {0.5f, 1}, {0, -480}, 44);
    W::KeyLabel("TxtSpeedtips2", panel, {800, 60}, {0.5f, 1}, {0, -545}, 38, W::kSoft);

    Engine::Slider& slider = ProgressBar("Bar", panel, {700, 56}, {0.5f, 1}, {0, -640}, "backdrop");
    dialog.timeSlider = &slider;
    // BarImg is the slider's own fill, not a second picture, so a change the dialog makes to it
    // shows on the bar itself.
    dialog.BarImg = slider.fill;
    dialog.timer = &UiText(Ui("Timer", panel, {400, 80}, {0.5f, 1}, {0, -730}), 60, W::kGold);
    // What a boost buys, for a video or for the rubies on the button.
    dialog.buysTxt = &UiText(Ui("Buys", panel, {800, 60}, {0.5f, 1}, {0, -850}), 40);

    // Both buttons take their x from this one pair, so they move together when its number changes.
    const W::VideoPair pair{380};
    Engine::GameObject& free = W::PictureButton("FreeBtn", panel, {340, 140}, {0.5f, 0}, {pair.Video(), 120},
                                                "btn_blue", LUSTRA_HANDLER(SpeedX2Dialog, dialog, FreeBtn));
    UiImage(Ui("Video", free, {80, 80}, {0, 0.5f}, {60, 4}), "icon_video");
    W::KeyLabel("BtnFree", free, {220, 80}, {0.5f, 0.5f}, {40, 4}, 46);
    dialog.RADBtn = &free;

    Engine::GameObject& buy = W::PictureButton("TicketBtn", panel, {340, 140}, {0.5f, 0}, {pair.Beside(), 120},
                                               "btn_orange", LUSTRA_HANDLER(SpeedX2Dialog, dialog, BuySpeedX2));
    UiImage(Ui("Ruby", buy, {80, 80}, {0, 0.5f}, {60, 4}), "icon_ruby");
    dialog.ticketsCostText = &UiText(Ui("Price", buy, {200, 80}, {0.5f, 0.5f}, {40, 4}), 52);
    dialog.ticketBtn = &buy;
}

}  // namespace Quillon::Lustra::SceneParts
