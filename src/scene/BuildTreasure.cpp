/*
 * Builds the windows around treasures: the treasure window, the paged list of treasures, the
 * exploit window, and the two dialogs that show an unlocked treasure and an exploit's reward. Each
 * builder follows one pattern: make the window, add its manager component, then create the widgets
 * and store pointers to them in that manager, which fills and switches them later. Buttons lead
 * back into the managers through handlers. The treasure window is also hooked to a button of the
 * main screen, so MainUIManager must already have that button set.
 */
#include "economy/ListLayout.h"
#include "economy/MainUIManager.h"
#include "localization/LocalizedRow.h"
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
using ProgressionKit::StoneRow;
using ProgressionKit::Stones;

using WindowKit::kGold;
using WindowKit::kSoft;
using WindowKit::Light;

namespace {

// Lays the window out from top to bottom: the highest treasure, the stones owned, the zone for the
// next unlock, and two buttons at the foot. Nothing is filled in here beyond the fixed labels; the
// values belong to TreasureManager.
void BuildTreasureWindow() {
    const W::Window window = W::Build("TreasureManager", "TitleTreasure", {980, 1480});
    auto& treasure = window.manager.AddComponent<TreasureManager>();
    treasure.UIObj = &window.root;
    treasure.Treasure0 = "icon_treasure";
    treasure.BtnColor1 = {1, 1, 1, 1};
    treasure.BtnColor2 = {0.45f, 0.45f, 0.5f, 1};
    W::CloseButton(window.panel, LUSTRA_HANDLER(TreasureManager, treasure, UIHide));

    Engine::GameObject& panel = window.panel;
    Light(panel, 380, -300);
    treasure.TreasureIocn = &UiImage(Ui("TreasureIcon", panel, {240, 240}, {0.5f, 1}, {0, -300}), "");
    // The highest treasure's name over the bonus it gives.
    treasure.NameTxt = &UiText(Ui("Name", panel, {860, 60}, {0.5f, 1}, {0, -455}), 46);
    treasure.NameTxt->bold = true;
    treasure.DetailTxt = &UiText(Ui("Detail", panel, {860, 70}, {0.5f, 1}, {0, -517}), 56, kGold);
    treasure.DetailTxt->bold = true;
    W::KeyLabel("TxtTreasure", panel, {860, 100}, {0.5f, 1}, {0, -605}, 38, kSoft);

    W::KeyLabel("TxtYouHave", panel, {860, 56}, {0.5f, 1}, {0, -700}, 40, kSoft);
    // Only the count texts are kept, since this row's stones are not handed to the manager.
    treasure.stoneTxt = Stones("Owned", panel, -800).counts;

    // Everything about the next unlock is a child of this zone, so switching the zone off hides
    // the name, bonus, price and button in one step. It is 430 high and centred at 1085, so it
    // spans from 870 to 1300 below the panel's top.
    Engine::GameObject& zone = Ui("UnlockZone", panel, {900, 430}, {0.5f, 1}, {0, -1085});
    Engine::Image& zoneImage = UiImage(zone, "panel_light");
    zoneImage.type = Engine::Image::Type::Sliced;
    zoneImage.color = {0.25f, 0.12f, 0.4f, 0.6f};
    // The next treasure, what it brings and what it costs.
    treasure.NextNameTxt = &UiText(Ui("NextName", zone, {860, 56}, {0.5f, 1}, {0, -42}), 42);
    treasure.NextBonusTxt = &UiText(Ui("NextBonus", zone, {860, 50}, {0.5f, 1}, {0, -94}), 40, kGold);
    // Here the manager takes the row's fields as well as its counts, unlike the owned, yielded and
    // rewarded stones, where the counts are enough.
    const StoneRow price = Stones("Price", zone, -194);
    treasure.stone = price.fields;
    treasure.stoneCostTxt = price.counts;
    treasure.UnlockZone = &zone;
    treasure.UnlockBtn = &W::PictureButton("UnlockBtn", zone, {420, 140}, {0.5f, 0}, {0, 70}, "btn_green",
                                           LUSTRA_HANDLER(TreasureManager, treasure, BtnUnlock));
    W::KeyLabel("BtnUnlock", *treasure.UnlockBtn, {380, 90}, {0.5f, 0.5f}, {0, 4}, 52);

    const W::Row pair{2, 440};
    // The manager keeps a pointer to this button, while the display button beside it is reached
    // through its handler alone.
    treasure.ExploitBtn = &LabelledButton("ExploitBtn", panel, {pair.At(0), 110}, "btn_purple", "icon_exploit",
                                          "TitleExploit", LUSTRA_HANDLER(TreasureManager, treasure, BtnExploit));
    LabelledButton("DisplayBtn", panel, {pair.At(1), 110}, "btn_blue", "icon_treasure", "TitleDisplay",
                   LUSTRA_HANDLER(TreasureManager, treasure, BtnDisplay));

    // The way into this window is a button that already exists on the main screen. BuffBtn is
    // dereferenced at once, so the main screen must be built first; BuildMainScene keeps that
    // order.
    MainUIManager& ui = The<MainUIManager>();
    UiButton(*ui.BuffBtn, LUSTRA_HANDLER(MainUIManager, ui, BtnShowTreasureUI));
}

// Recipe for one row of the treasure list. It makes the object straight in the scene and not
// through Ui, so the layer, size, anchor and pivot have to be set by hand.
Engine::GameObject& TreasureCellTemplate(Engine::Scene& scene) {
    Engine::GameObject& cell = scene.Create("TreasureCell");
    cell.layer = Engine::Layer::UI;
    cell.size = {900, 150};
    cell.anchor = {0.5f, 1};
    // Anchor and pivot are both at the top centre, so a row's position is the distance of its
    // upper edge from the top of the holder.
    cell.pivot = {0.5f, 1};
    Engine::Image& back = UiImage(cell, "panel_light");
    back.type = Engine::Image::Type::Sliced;
    back.color = {0.6f, 0.45f, 0.8f, 0.75f};          // light enough for a black silhouette to read
    cell.AddComponent<Localization::LocalizedRow>();  // the picture on the right in a language read from there
    auto& treasure = cell.AddComponent<TreasureCell>();
    // The icon is 124 wide and centred at 85, so it ends at 147. The name and bonus are 690 wide
    // and centred at 520, so they run from 175 to 865 in a row of 900. Change one of these and the
    // others must follow.
    treasure.treasureIcon = &UiImage(Ui("Icon", cell, {124, 124}, {0, 0.5f}, {85, 0}), "");
    // Beside the picture, the name and the bonus it gives once unlocked.
    treasure.nameTxt =
        &UiText(Ui("Name", cell, {690, 64}, {0, 0.5f}, {520, 30}), 46, {1, 1, 1, 1}, Engine::Text::Align::Left);
    treasure.nameTxt->bold = true;
    treasure.bonusTxt =
        &UiText(Ui("Bonus", cell, {690, 54}, {0, 0.5f}, {520, -36}), 40, kGold, Engine::Text::Align::Left);
    return cell;
}

// Registers the row recipe and builds the window that pages through it. The rows themselves are
// not made here.
void BuildTreasureList() {
    Rt().resources.RegisterTemplate("TreasureCell", TreasureCellTemplate);
    const W::Window window = W::Build("TreasureList", "TitleDisplay", {980, 1360}, {.slides = false});
    auto& list = window.manager.AddComponent<TreasureList>();
    list.UIObj = &window.root;
    // Must match the name registered above, since the list holds the recipe by name.
    list.treasureTemplate = "TreasureCell";
    // The step is measured from the top of one row to the top of the next: rows are 150 high,
    // which leaves a gap of 14.
    constexpr float kRowStep = 164;
    constexpr int kRowsPerPage = 6;
    // Six rows at 164 make the holder 984 high. It starts 150 below the panel's top and so ends at
    // 1134, which leaves 226 of the 1360 for the page arrows.
    list.listHolder = &Ui("ListHolder", window.panel, {900, kRowStep * kRowsPerPage}, {0.5f, 1}, {0, -150});
    // With the pivot at the top, the offset of -150 places the holder's upper edge and not its
    // middle, so more rows extend it downwards only.
    list.listHolder->pivot = {0.5f, 1};
    list.pages = &list.listHolder->AddComponent<ListLayout>();
    // Step and row count come from the same constants as the holder's height, so the page and the
    // space for it stay in agreement.
    list.pages->spacing = kRowStep;
    list.pages->visibleRows = kRowsPerPage;
    W::CloseButton(window.panel, LUSTRA_HANDLER(TreasureList, list, UIHide));

    Engine::GameObject& arrows = Ui("Pages", window.panel, {900, 120}, {0.5f, 0}, {0, 80});
    const W::Row pair{2, 240};
    // Makes one page button and returns its address. The local arrows object is captured by
    // reference, which is fine because the lambda is used only within this function.
    const auto arrow = [&arrows](const std::string& name, float x, Handler handler, const char* glyph) {
        Engine::GameObject& button =
            W::PictureButton(name, arrows, {200, 110}, {0.5f, 0.5f}, {x, 0}, "btn_blue", std::move(handler));
        // The glyph is plain text and has no language key, so it does not change with the
        // language.
        UiText(Ui("Arrow", button, {180, 100}), 64).text = glyph;
        return &button;
    };
    list.PageUpBtn = arrow("PageUp", pair.At(0), LUSTRA_HANDLER(TreasureList, list, PageUp), "<");
    list.PageDownBtn = arrow("PageDown", pair.At(1), LUSTRA_HANDLER(TreasureList, list, PageDown), ">");
}

// Builds the dialog for a freshly unlocked treasure: light, picture and two pieces of text whose
// objects go to TreasureAnime separately, so that they can be switched one by one.
void BuildTreasureAnime() {
    const W::Window window = W::Build("TreasureAnime", "TitleUnlcoked", {900, 1000}, {.slides = false});
    auto& anime = window.manager.AddComponent<TreasureAnime>();
    anime.UIObj = &window.root;
    anime.title = &window.title;
    Engine::GameObject& panel = window.panel;
    anime.lightImg = &Light(panel, 640, -400);
    anime.treasureIcon = &UiImage(Ui("TreasureIcon", panel, {340, 340}, {0.5f, 1}, {0, -400}), "");
    // The first text and the Detail2 group take up the same place near the panel's foot (offsets
    // 200 and 190), so showing both at once would draw one over the other.
    anime.detailTxt1 = &W::KeyLabel("TxtTreasureAnimeDetail1", panel, {820, 80}, {0.5f, 0}, {0, 200}, 52).gameObject();
    anime.detailTxt2 = &Ui("Detail2", panel, {820, 230}, {0.5f, 0}, {0, 190});
    // The name, the fixed line and the bonus are children of Detail2 and appear or vanish with it.
    anime.nameLabel = &UiText(Ui("Name", *anime.detailTxt2, {820, 64}, {0.5f, 1}, {0, -32}), 50);
    anime.nameLabel->bold = true;
    W::KeyLabel("TxtTreasureAnimeDetail2", *anime.detailTxt2, {820, 60}, {0.5f, 1}, {0, -98}, 42, kSoft);
    anime.detailLabel2 = &UiText(Ui("Bonus", *anime.detailTxt2, {820, 80}, {0.5f, 0}, {0, 40}), 60, kGold);
    anime.detailLabel2->bold = true;
}

// Builds the window that offers an exploit, with the stones it yields. Its confirm button reuses
// the title's language key, so a change to that text shows in both places.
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

// Builds the dialog that presents what an exploit brought. Texts, stones and buttons sit in zones
// of their own, so ExploitRewardAnime can bring them on in stages by switching whole zones.
void BuildExploitReward() {
    const W::Window window = W::Build("ExploitRewardAnime", "TitleExploitRewardAnime", {980, 1120}, {.slides = false});
    auto& reward = window.manager.AddComponent<ExploitRewardAnime>();
    // The callback holds the component by reference, so the component has to outlive its
    // registration with ADManager.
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
    // The four lines lie on the same spot in the video zone, so no more than one can be read at a
    // time. Their objects are stored in the order of the keys: index 0 is Detail01, index 3 is
    // Detail04.
    for (size_t i = 0; i < 4; ++i)
        reward.detailTxt[i] = &W::KeyLabel(lines[i], *reward.videoZone, {880, 90}, {0.5f, 0.5f}, {}, 50).gameObject();
    Engine::GameObject& stones = Ui("StoneZone", panel, {900, 150}, {0.5f, 1}, {0, -700});
    reward.stoneTxt = Stones("Stones", stones, -75).counts;
    reward.stoneZone = &stones;

    Engine::GameObject& buttons = Ui("BtnZone", panel, {900, 160}, {0.5f, 0}, {0, 110});
    reward.btnZone = &buttons;
    const W::Row pair{2, 440};
    reward.videoBtn = &LabelledButton("VideoBtn", buttons, {pair.At(0), 10}, "btn_blue", "icon_video", "BtnDouble",
                                      LUSTRA_HANDLER(ExploitRewardAnime, reward, BtnShowVideo));
    reward.closeBtn = &LabelledButton("CloseBtn", buttons, {pair.At(1), 10}, "btn_green", "icon_check", "BtnClose",
                                      LUSTRA_HANDLER(ExploitRewardAnime, reward, UIHide));
}

}  // namespace

// Order matters here because later windows draw over earlier ones.
void BuildTreasure() {
    BuildTreasureWindow();
    BuildTreasureList();
    BuildExploitWindow();
    // The dialogs that open over the treasure window and the exploit are made after them, so they draw on top.
    BuildTreasureAnime();
    BuildExploitReward();
}

}  // namespace Quillon::Lustra::SceneParts
