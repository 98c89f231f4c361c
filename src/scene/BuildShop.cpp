/*
 * Builds the jewel shop: a paged list, counters for coins and empty slots, page arrows and a best
 * buy button. The rows are not made here; ShopCell is registered as a template, and the shop gets
 * the same name to ask for it. ShopCell puts a row together with the help of EarningsRow and
 * BuyButton, which store in ShopJewelCell the parts it changes and the pictures and colours it can
 * choose from.
 */
#include "economy/JewelShop.h"
#include "economy/ListLayout.h"
#include "economy/ShopJewelCell.h"
#include "localization/LocalizedRow.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

// The step from one row to the next. The card itself is 14 lower, 180 - 14 = 166, which leaves the
// gap between rows.
constexpr float kCellHeight = 180;
// Six rows of 180 take 1080 of the panel's height, so a change here or above also moves the list's
// lower end towards the page buttons.
constexpr int kCellsPerPage = 6;

using WindowKit::kInk;

// A dark label without outline, for the light rows.
Engine::Text& InkText(Engine::Text& text) {
    text.color = kInk;
    text.outline = {0, 0, 0, 0};
    text.align = Engine::Text::Align::Left;
    return text;
}

// The level's earnings under a caption saying what the number is.
void EarningsRow(ShopJewelCell& shopCell, Engine::GameObject& cell) {
    Engine::GameObject& row = Ui("EarningsRow", cell, {400, 150}, {0, 0.5f}, {395, 0});
    InkText(W::KeyLabel("TxtEarning", row, {400, 74}, {0.5f, 0.5f}, {0, 38}, 40));
    shopCell.earningsTxt = &W::IconLabel("Earnings", row, {0, 0.5f}, {162, -30}, "icon_coin", 64, 46);
    // Kept as a whole, so caption and number can be switched together. The row spans 195 to 595 of
    // the card and the unlock text of ShopCell nearly the same stretch, so the two shouldn't be
    // visible at once.
    shopCell.earningsRow = &row;
}

// Makes the buy button and stores its parts in the cell. The lock stands in the middle of the
// button, where it overlaps the price, so a locked row has to hide the price to be readable.
void BuyButton(ShopJewelCell& shopCell, Engine::GameObject& cell) {
    Engine::GameObject& buy = W::PictureButton("Buy", cell, {270, 120}, {1, 0.5f}, {-155, 0}, "btn_green",
                                               LUSTRA_HANDLER(ShopJewelCell, shopCell, SetBtnIndex));
    // PictureButton returns the game object, while the cell wants the Button component on it.
    shopCell.buyBtn = buy.GetComponent<Engine::Button>();
    shopCell.currency = &UiImage(Ui("Currency", buy, {64, 64}, {0, 0.5f}, {48, 4}), "icon_coin");
    shopCell.price = &UiText(Ui("Price", buy, {180, 70}, {0.5f, 0.5f}, {28, 4}), 46);
    shopCell.lockIcon = &Ui("Lock", buy, {88, 88}, {0.5f, 0.5f}, {0, 4});
    // The best buy's mark sits on the button's corner.
    shopCell.bestMark = &Ui("BestMark", buy, {72, 72}, {0, 1}, {4, -6});
    UiImage(*shopCell.bestMark, "icon_star");
    shopCell.bestMark->SetActive(false);
    UiImage(*shopCell.lockIcon, "icon_lock");
    shopCell.coinSprite = Picture("icon_coin");
    shopCell.ticketsSprite = Picture("icon_ruby");
    // The first two looks share plain white and differ by their picture, green or ruby; the third
    // has a gray picture and a slightly darker colour as well.
    shopCell.btnColor1 = shopCell.btnColor2 = {1, 1, 1, 1};
    shopCell.btnColor3 = {0.85f, 0.85f, 0.9f, 1};
    shopCell.btnSprite1 = Picture("btn_green");
    shopCell.btnSprite2 = Picture("btn_ruby");
    shopCell.btnSprite3 = Picture("btn_gray");
}

// The template function for one row. The row is created without a parent, and its anchor and pivot
// are at the top centre, so its position is measured from the top edge of the list it is put into.
Engine::GameObject& ShopCell(Engine::Scene& scene) {
    Engine::GameObject& cell = scene.Create("ShopJewelCell");
    cell.layer = Engine::Layer::UI;
    cell.size = {900, kCellHeight - 14};
    cell.anchor = cell.pivot = {0.5f, 1};
    UiImage(cell, "panel_light").type = Engine::Image::Type::Sliced;
    cell.AddComponent<Localization::LocalizedRow>();  // the jewel on the right in a language read from there
    auto& shopCell = cell.AddComponent<ShopJewelCell>();
    // This is the background image added above, so the lookup has to come after that UiImage call.
    shopCell.card = cell.GetComponent<Engine::Image>();
    shopCell.jewelIcon = &UiImage(Ui("Jewel", cell, {150, 150}, {0, 0.5f}, {95, 0}), "");
    Engine::GameObject& badge = Ui("Level", cell, {76, 76}, {0, 0.5f}, {50, 45});
    UiImage(badge, "icon_level");
    shopCell.speedTxt = &UiText(Ui("Text", badge, {76, 60}, {0.5f, 0.5f}, {0, 2}), 40);
    EarningsRow(shopCell, cell);
    // Two lines at most, which the language tables break themselves.
    shopCell.unlockTxt = &InkText(UiText(Ui("Unlock", cell, {415, 150}, {0, 0.5f}, {392, 0}), 40));
    BuyButton(shopCell, cell);
    shopCell.jewelColor1 = {1, 1, 1, 1};
    shopCell.jewelColor2 = {0.75f, 0.7f, 0.85f, 0.45f};  // faded until the level is on sale
    return cell;
}

}  // namespace

// The template is registered before the shop component exists, so the name is known by the time
// the shop can ask for a row.
void BuildShop() {
    Rt().resources.RegisterTemplate("ShopJewelCell", ShopCell);
    const W::Window window = W::Build("JewelShop", "TitleJewelShop", W::kListPanel);
    auto& shop = window.manager.AddComponent<JewelShop>();
    shop.UIObj = &window.root;
    shop.JewelShopTemplate = "ShopJewelCell";
    W::CloseButton(window.panel, LUSTRA_HANDLER(JewelShop, shop, UIHide));

    shop.CoinsText = &W::IconLabel("Coins", window.panel, {0.5f, 1}, {-200, -215}, "icon_coin", 80, 48);
    shop.PillowsText = &W::IconLabel("EmptySlots", window.panel, {0.5f, 1}, {230, -215}, "pillow_normal", 80, 48);
    // The slot count names itself: it is what a purchase needs, one free slot a jewel.
    W::KeyLabel("TxtEmptySlots", window.panel, {360, 80}, {0.5f, 1}, {230, -158}, 40);

    ListLayout& list = W::PagedList("ShopHolder", window.panel, 900, kCellHeight, kCellsPerPage, -275);
    // The shop gets the list's object to fill, and the page arrows get the layout on that same
    // object, so both work on one list.
    shop.ShopHolder = &list.gameObject();

    Engine::GameObject& pages = Ui("Pages", window.panel, {900, 120}, {0.5f, 0}, {0, 90});
    // The page arrows on the left, the best buy on the right.
    W::PageArrows(pages, list, -220, 220, 200);
    Engine::GameObject& best = W::PictureButton("BestBuy", pages, {400, 110}, {0.5f, 0.5f}, {230, 0}, "btn_green",
                                                LUSTRA_HANDLER(JewelShop, shop, BestBuy));
    UiImage(Ui("Star", best, {70, 70}, {0, 0.5f}, {50, 4}), "icon_star");
    W::KeyLabel("BtnBestBuy", best, {300, 90}, {0.5f, 0.5f}, {35, 4}, 42);
    // The button's own image is kept, not the star's, so the shop can change the look of the whole
    // button.
    shop.BestBuyImg = best.GetComponent<Engine::Image>();
}

}  // namespace Quillon::Lustra::SceneParts
