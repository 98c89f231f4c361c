/*
 * Builds the level-up dialog and hands its parts to LevelUpBonus. The panel shows a badge with the
 * level, a row of three reward items and a single claim button, which also serves as the close
 * button.
 */
#include "economy/LevelUpBonus.h"
#include "economy/ZoomAnime.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildLevelUp() {
    // The dialog pops in by its own animation and holds the board, but never holds back itself.
    const W::Window window =
        W::Build("LevelUpBonus", "TitleLevelUp", W::kDialogPanel, {.blocks = false, .slides = false});
    auto& bonus = window.manager.AddComponent<LevelUpBonus>();
    bonus.UIObj = &window.root;
    bonus.titleImg = &window.title;

    Engine::GameObject& panel = window.panel;
    bonus.lightImg = &W::Light(panel, 720, -420);
    bonus.levelImg = &Ui("LevelBadge", panel, {280, 280}, {0.5f, 1}, {0, -420});
    UiImage(*bonus.levelImg, "icon_level");
    bonus.levelTxt = &UiText(Ui("Text", *bonus.levelImg, {240, 140}, {0.5f, 0.5f}, {0, 8}), 110);
    bonus.levelTxt->bold = true;

    // The items are anchored at 0.2, 0.5 and 0.8 of the row's 860 units, so they stand 258 apart.
    Engine::GameObject& items = Ui("Items", panel, {860, 120}, {0.5f, 0}, {0, 330});
    Engine::Text& slot = W::IconLabel("PillowItem", items, {0.2f, 0.5f}, {40, 0}, "pillow_normal", 100, 50);
    slot.text = "+1";
    // IconLabel returns just the text, so its parent is kept as the item, letting the manager
    // address icon and number together.
    bonus.pillowItem = slot.gameObject().parent();
    bonus.coinTxt = &W::IconLabel("CoinItem", items, {0.5f, 0.5f}, {40, 0}, "icon_coin", 100, 50);
    bonus.coinItem = bonus.coinTxt->gameObject().parent();
    bonus.ticketTxt = &W::IconLabel("TicketItem", items, {0.8f, 0.5f}, {40, 0}, "icon_ruby", 100, 50);
    bonus.ticketItem = bonus.ticketTxt->gameObject().parent();

    Engine::GameObject& claim = W::TextButton("ClaimBtn", panel, {420, 150}, {0, 130}, "btn_green", "BtnClaim", 56,
                                              LUSTRA_HANDLER(LevelUpBonus, bonus, ClaimClick));
    claim.AddComponent<ZoomAnime>();
    // The claim button doubles as closeBtn, so no separate close button is made here.
    bonus.closeBtn = &claim;
}

}  // namespace Quillon::Lustra::SceneParts
