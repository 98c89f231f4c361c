#include "economy/MainUIManager.h"
#include "progression/ExploitManager.h"
#include "progression/ExploitRewardAnime.h"
#include "progression/TreasureAnime.h"
#include "progression/TreasureList.h"
#include "progression/TreasureManager.h"
#include "scene/MainScene.h"
#include "scene/ProgressionKit.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;
using ProgressionKit::LabelledButton;
using ProgressionKit::Light;
using ProgressionKit::StoneRow;
using ProgressionKit::Stones;

namespace {

const Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};
const Engine::Color kSoft{0.85f, 0.8f, 1, 1};

void BuildTreasureWindow() {
    const W::Window window = W::Build("TreasureManager", "TitleTreasure", {980, 1480});
    auto& treasure = window.manager.AddComponent<TreasureManager>();
    treasure.UIObj = &window.root;
    treasure.Treasure0 = "icon_treasure";
    treasure.BtnColor1 = {1, 1, 1, 1};
    treasure.BtnColor2 = {0.45f, 0.45f, 0.5f, 1};
    W::CloseButton(window.panel, LUSTRA_HANDLER(TreasureManager, treasure, UIHide));

    Engine::GameObject& panel = window.panel;
    Light(panel, 420, -330);
    treasure.TreasureIocn = &UiImage(Ui("TreasureIcon", panel, {280, 280}, {0.5f, 1}, {0, -330}), "");
    treasure.DetailTxt = &UiText(Ui("Detail", panel, {860, 80}, {0.5f, 1}, {0, -520}), 60, kGold);
    treasure.DetailTxt->bold = true;
    W::KeyLabel("TxtTreasure", panel, {860, 100}, {0.5f, 1}, {0, -610}, 38, kSoft);

    W::KeyLabel("TxtYouHave", panel, {860, 56}, {0.5f, 1}, {0, -710}, 40, kSoft);
    treasure.stoneTxt = Stones("Owned", panel, -820).counts;

    Engine::GameObject& zone = Ui("UnlockZone", panel, {900, 380}, {0.5f, 1}, {0, -1080});
    Engine::Image& zoneImage = UiImage(zone, "panel_light");
    zoneImage.type = Engine::Image::Type::Sliced;
    zoneImage.color = {0.25f, 0.12f, 0.4f, 0.6f};
    const StoneRow price = Stones("Price", zone, -100);
    treasure.stone = price.fields;
    treasure.stoneCostTxt = price.counts;
    treasure.UnlockZone = &zone;
    treasure.UnlockBtn = &W::PictureButton("UnlockBtn", zone, {420, 140}, {0.5f, 0}, {0, 90}, "btn_green",
                                           LUSTRA_HANDLER(TreasureManager, treasure, BtnUnlock));
    W::KeyLabel("BtnUnlock", *treasure.UnlockBtn, {380, 90}, {0.5f, 0.5f}, {0, 4}, 52);

    treasure.ExploitBtn = &LabelledButton("ExploitBtn", panel, {-220, 110}, "btn_purple", "icon_exploit",
                                          "TitleExploit", LUSTRA_HANDLER(TreasureManager, treasure, BtnExploit));
    LabelledButton("DisplayBtn", panel, {220, 110}, "btn_blue", "icon_treasure", "TitleDisplay",
                   LUSTRA_HANDLER(TreasureManager, treasure, BtnDisplay));

    MainUIManager& ui = The<MainUIManager>();
    UiButton(*ui.BuffBtn, LUSTRA_HANDLER(MainUIManager, ui, BtnShowTreasureUI));
}

Engine::GameObject& TreasureCellTemplate(Engine::Scene& scene) {
    Engine::GameObject& cell = scene.Create("TreasureCell");
    cell.layer = Engine::Layer::UI;
    cell.size = {200, 200};
    cell.anchor = {0.5f, 1};
    cell.pivot = {0.5f, 1};
    Engine::Image& back = UiImage(cell, "panel_light");
    back.type = Engine::Image::Type::Sliced;
    back.color = {0.6f, 0.45f, 0.8f, 0.75f};  // light enough for a black silhouette to read
    cell.AddComponent<TreasureCell>().treasureIcon = &UiImage(Ui("Icon", cell, {160, 160}), "");
    return cell;
}

void BuildTreasureList() {
    Rt().resources.RegisterTemplate("TreasureCell", TreasureCellTemplate);
    const W::Window window = W::Build("TreasureList", "TitleDisplay", {980, 1360}, {.slides = false});
    auto& list = window.manager.AddComponent<TreasureList>();
    list.UIObj = &window.root;
    list.treasureTemplate = "TreasureCell";
    list.listHolder = &Ui("ListHolder", window.panel, {900, 1100}, {0.5f, 1}, {0, -160});
    list.listHolder->pivot = {0.5f, 1};
    W::CloseButton(window.panel, LUSTRA_HANDLER(TreasureList, list, UIHide));
}

void BuildTreasureAnime() {
    const W::Window window = W::Build("TreasureAnime", "TitleUnlcoked", {900, 1000}, {.slides = false});
    auto& anime = window.manager.AddComponent<TreasureAnime>();
    anime.UIObj = &window.root;
    anime.title = &window.title;
    Engine::GameObject& panel = window.panel;
    anime.lightImg = &Light(panel, 640, -400);
    anime.treasureIcon = &UiImage(Ui("TreasureIcon", panel, {340, 340}, {0.5f, 1}, {0, -400}), "");
    anime.detailTxt1 = &W::KeyLabel("TxtTreasureAnimeDetail1", panel, {820, 80}, {0.5f, 0}, {0, 200}, 52).gameObject();
    anime.detailTxt2 = &Ui("Detail2", panel, {820, 160}, {0.5f, 0}, {0, 170});
    W::KeyLabel("TxtTreasureAnimeDetail2", *anime.detailTxt2, {820, 64}, {0.5f, 1}, {0, -32}, 44, kSoft);
    anime.detailLabel2 = &UiText(Ui("Bonus", *anime.detailTxt2, {820, 80}, {0.5f, 0}, {0, 40}), 60, kGold);
    anime.detailLabel2->bold = true;
}

void BuildExploitWindow() {
    const W::Window window = W::Build("ExploitManager", "TitleExploit", {980, 1140});
    auto& exploit = window.manager.AddComponent<ExploitManager>();
    exploit.UIObj = &window.root;
    W::CloseButton(window.panel, LUSTRA_HANDLER(ExploitManager, exploit, UIHide));
    Engine::GameObject& panel = window.panel;
    Light(panel, 420, -330);
    UiImage(Ui("Icon", panel, {260, 260}, {0.5f, 1}, {0, -330}), "icon_exploit");
    W::KeyLabel("TxtExploitDetail", panel, {880, 130}, {0.5f, 1}, {0, -550}, 40, kSoft);
    W::KeyLabel("TxtReward", panel, {860, 60}, {0.5f, 1}, {0, -660}, 44, kGold);
    exploit.stoneTxt = Stones("Yields", panel, -770).counts;
    LabelledButton("ConfirmBtn", panel, {0, 120}, "btn_orange", "icon_exploit", "TitleExploit",
                   LUSTRA_HANDLER(ExploitManager, exploit, BtnExploit));
}

void BuildExploitReward() {
    const W::Window window = W::Build("ExploitRewardAnime", "TitleExploitRewardAnime", {980, 1120}, {.slides = false});
    auto& reward = window.manager.AddComponent<ExploitRewardAnime>();
    The<ADManager>().OnReward(ADManager::kExploitPaidAgain, [&reward] { reward.GetVideoReward(); });
    reward.UIObj = &window.root;
    reward.title = &window.title;
    Engine::GameObject& panel = window.panel;
    reward.lightImg = &Light(panel, 520, -340);
    reward.treasureImg = &Ui("Treasure", panel, {280, 280}, {0.5f, 1}, {0, -340});
    UiImage(*reward.treasureImg, "icon_exploit");
    reward.videoZone = &Ui("VideoZone", panel, {900, 100}, {0.5f, 1}, {0, -570});
    const char* const lines[] = {"TxtExploitRewardAnimeDetail01", "TxtExploitRewardAnimeDetail02",
                                 "TxtExploitRewardAnimeDetail03", "TxtExploitRewardAnimeDetail04"};
    for (size_t i = 0; i < 4; ++i)
        reward.detailTxt[i] = &W::KeyLabel(lines[i], *reward.videoZone, {880, 90}, {0.5f, 0.5f}, {}, 50).gameObject();
    Engine::GameObject& stones = Ui("StoneZone", panel, {900, 150}, {0.5f, 1}, {0, -700});
    reward.stoneTxt = Stones("Stones", stones, -75).counts;
    reward.stoneZone = &stones;

    Engine::GameObject& buttons = Ui("BtnZone", panel, {900, 160}, {0.5f, 0}, {0, 110});
    reward.btnZone = &buttons;
    reward.videoBtn = &LabelledButton("VideoBtn", buttons, {-220, 10}, "btn_blue", "icon_video", "BtnDouble",
                                      LUSTRA_HANDLER(ExploitRewardAnime, reward, BtnShowVideo));
    reward.closeBtn = &LabelledButton("CloseBtn", buttons, {220, 10}, "btn_green", "icon_check", "BtnClose",
                                      LUSTRA_HANDLER(ExploitRewardAnime, reward, UIHide));
}

}  // namespace

void BuildTreasure() {
    BuildTreasureWindow();
    BuildTreasureList();
    BuildExploitWindow();
    // The dialogs that open over the treasure window and the exploit are made after them, so they draw on top.
    BuildTreasureAnime();
    BuildExploitReward();
}

}  // namespace Quillon::Lustra::SceneParts
