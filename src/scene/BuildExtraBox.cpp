/*
 * Builds the extra box's window, two panels of equal size under one root, and stores its widgets
 * in the ExtraBoxManager that works them. BuildExtraBox makes the window and the manager first,
 * because BuildMain and BuildUpgrade write widget pointers into that manager and bind its methods
 * to the buttons. The main panel starts active and the upgrade panel hidden. MainUIManager must
 * already have its ExtraBtn, since the last step gives that button its handler.
 */
#include "economy/MainUIManager.h"
#include "progression/ExtraBoxManager.h"
#include "scene/MainScene.h"
#include "scene/ProgressionKit.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;
namespace P = ProgressionKit;

namespace {

const Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};
const Engine::Color kSoft{0.85f, 0.8f, 1, 1};
constexpr Engine::Vec2 kPanel{980, 1300};

// The box's jewel, its bar and its buttons.
void BuildMain(ExtraBoxManager& box, Engine::GameObject& panel) {
    W::CloseButton(panel, LUSTRA_HANDLER(ExtraBoxManager, box, UIHide));
    W::KeyLabel("TextExtraboxDetail", panel, {900, 130}, {0.5f, 1}, {0, -205}, 42, kSoft);
    P::Light(panel, 460, -440);
    box.jewelImage = &UiImage(Ui("Jewel", panel, {260, 260}, {0.5f, 1}, {0, -440}), "");

    Engine::Slider& bar = ProgressBar("Bar", panel, {720, 64}, {0.5f, 1}, {0, -660});
    box.mainSlider = &bar;
    box.progressImg = bar.fill;
    box.progressTxt = &UiText(Ui("Progress", bar.gameObject(), {700, 60}), 42);
    box.progressTxt->bold = true;
    box.progressTxt->outline = {0.1f, 0.05f, 0.2f, 0.9f};

    box.RewardBtn = &W::PictureButton("RewardBtn", panel, {420, 150}, {0.5f, 0}, {0, 300}, "btn_green",
                                      LUSTRA_HANDLER(ExtraBoxManager, box, GetReward));
    W::KeyLabel("BtnClaim", *box.RewardBtn, {380, 100}, {0.5f, 0.5f}, {0, 6}, 56);
    box.RewardVedioBtn = &P::LabelledButton("RewardVedioBtn", panel, {0, 305}, "btn_blue", "icon_video", "BtnFree",
                                            LUSTRA_HANDLER(ExtraBoxManager, box, ShowRewardVedio));
    box.UpGradeBtn = &P::LabelledButton("UpGradeBtn", panel, {0, 110}, "btn_orange", "icon_extrabox", "BtnUpgrade",
                                        LUSTRA_HANDLER(ExtraBoxManager, box, ShowWindow));
}

// The step from the box's jewel to the next, paid with rubies or with stones of every kind.
void BuildUpgrade(ExtraBoxManager& box, Engine::GameObject& panel) {
    // This button calls HideWindow, where the main panel's calls UIHide, so each panel closes
    // through its own handler.
    W::CloseButton(panel, LUSTRA_HANDLER(ExtraBoxManager, box, HideWindow));
    W::KeyLabel("TextUpgradegift", panel, {860, 110}, {0.5f, 1}, {0, -200}, 40, kSoft);
    P::Light(panel, 360, -400);
    // The two jewels stand 240 to either side of the arrow, and the target is drawn larger, 240
    // against 200.
    box.jewelImage01 = &UiImage(Ui("From", panel, {200, 200}, {0.5f, 1}, {-240, -400}), "");
    UiText(Ui("Arrow", panel, {160, 120}, {0.5f, 1}, {0, -400}), 96, kGold).text = ">";
    box.jewelImage02 = &UiImage(Ui("To", panel, {240, 240}, {0.5f, 1}, {240, -400}), "");

    W::KeyLabel("TxtYouHave", panel, {860, 56}, {0.5f, 1}, {0, -610}, 40, kSoft);
    box.stoneTxt = P::Stones("Owned", panel, -720).counts;

    // The two ways to pay sit side by side: centres at -220 and 220 with a width of 400 leave a
    // gap of 40 between them.
    Engine::GameObject& tickets = W::PictureButton("TicketBtn", panel, {400, 170}, {0.5f, 0}, {-220, 130}, "btn_orange",
                                                   LUSTRA_HANDLER(ExtraBoxManager, box, BtnTicketsLevelUp));
    UiImage(Ui("Ruby", tickets, {90, 90}, {0, 0.5f}, {70, 4}), "icon_ruby");
    box.upGradeCostTxt = &UiText(Ui("Price", tickets, {240, 90}, {0.5f, 0.5f}, {45, 4}), 56);
    box.ticketBtn = &tickets;

    Engine::GameObject& stones = W::PictureButton("StoneBtn", panel, {400, 170}, {0.5f, 0}, {220, 130}, "btn_purple",
                                                  LUSTRA_HANDLER(ExtraBoxManager, box, BtnStonesLevelUp));
    // Subtracting 3 centres the seven icons: k = 0 lands at -138, k = 3 at 0 and k = 6 at 138, a
    // row 320 wide on a button of 400. The cast keeps the sum a float, as braces reject narrowing
    // from an int variable.
    for (int k = 0; k < 7; ++k)
        UiImage(Ui("Stone" + std::to_string(k), stones, {44, 44}, {0.5f, 1}, {(static_cast<float>(k) - 3) * 46, -36}),
                "icon_stone" + std::to_string(k));
    box.stoneCostTxt = &UiText(Ui("Price", stones, {300, 70}, {0.5f, 0}, {0, 48}), 50);
    // Despite its name, this field holds the button that pays with stones; the one for rubies is
    // ticketBtn.
    box.UpGradeToBtn = &stones;
    box.color1 = {1, 1, 1, 1};
    box.color2 = {0.45f, 0.45f, 0.5f, 1};
}

}  // namespace

void BuildExtraBox() {
    // The box's two panels slide by its own animation: the main one from the left, the upgrade from the right.
    const W::Window window = W::Build("ExtraBoxManager", "TitleExtraBox", kPanel, {.slides = false});
    auto& box = window.manager.AddComponent<ExtraBoxManager>();
    // The callback holds the manager by reference, so the component must live as long as ADManager
    // may call it.
    The<ADManager>().OnReward(ADManager::kExtraBoxFilled, [&box] { box.AddAllExp(); });
    box.UIObj = &window.root;
    box.UIMain = &window.panel;
    box.UIWindow = &W::Panel("UpgradePanel", window.root, "TxtUpgrade", kPanel).panel;
    // Hidden before BuildUpgrade fills it; the children are still built and wired under the
    // inactive panel.
    box.UIWindow->SetActive(false);
    BuildMain(box, *box.UIMain);
    BuildUpgrade(box, *box.UIWindow);

    MainUIManager& ui = The<MainUIManager>();
    // BuildHud makes this button without a handler, so it gets one only here.
    UiButton(*ui.ExtraBtn, LUSTRA_HANDLER(MainUIManager, ui, ShowExtraBoxUI));
}

}  // namespace Quillon::Lustra::SceneParts
