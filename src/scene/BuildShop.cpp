#include "economy/JewelShop.h"
#include "economy/ListLayout.h"
#include "economy/ShopJewelCell.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

constexpr float kCellHeight = 180;
constexpr int kCellsPerPage = 6;

const Engine::Color kInk{0.24f, 0.09f, 0.34f, 1};  // dark text on the light rows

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
    shopCell.earningsRow = &row;
}

void BuyButton(ShopJewelCell& shopCell, Engine::GameObject& cell) {
    Engine::GameObject& buy = W::PictureButton("Buy", cell, {270, 120}, {1, 0.5f}, {-155, 0}, "btn_green",
                                               LUSTRA_HANDLER(ShopJewelCell, shopCell, SetBtnIndex));
    shopCell.buyBtn = buy.GetComponent<Engine::Button>();
    shopCell.currency = &UiImage(Ui("Currency", buy, {64, 64}, {0, 0.5f}, {48, 4}), "icon_coin");
    shopCell.price = &UiText(Ui("Price", buy, {180, 70}, {0.5f, 0.5f}, {28, 4}), 46);
    shopCell.lockIcon = &Ui("Lock", buy, {88, 88}, {0.5f, 0.5f}, {0, 4});
    UiImage(*shopCell.lockIcon, "icon_lock");
    shopCell.coinSprite = Picture("icon_coin");
    shopCell.ticketsSprite = Picture("icon_ruby");
    shopCell.btnColor1 = shopCell.btnColor2 = {1, 1, 1, 1};
    shopCell.btnColor3 = {0.85f, 0.85f, 0.9f, 1};
    shopCell.btnSprite1 = Picture("btn_green");
    shopCell.btnSprite2 = Picture("btn_ruby");
    shopCell.btnSprite3 = Picture("btn_gray");
}

Engine::GameObject& ShopCell(Engine::Scene& scene) {
    Engine::GameObject& cell = scene.Create("ShopJewelCell");
    cell.layer = Engine::Layer::UI;
    cell.size = {900, kCellHeight - 14};
    cell.anchor = cell.pivot = {0.5f, 1};
    UiImage(cell, "panel_light").type = Engine::Image::Type::Sliced;
    auto& shopCell = cell.AddComponent<ShopJewelCell>();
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

void BuildShop() {
    Rt().resources.RegisterTemplate("ShopJewelCell", ShopCell);
    const W::Window window = W::Build("JewelShop", "TitleJewelShop", {1000, 1560});
    auto& shop = window.manager.AddComponent<JewelShop>();
    shop.UIObj = &window.root;
    shop.JewelShopTemplate = "ShopJewelCell";
    W::CloseButton(window.panel, LUSTRA_HANDLER(JewelShop, shop, UIHide));

    shop.CoinsText = &W::IconLabel("Coins", window.panel, {0.5f, 1}, {-200, -215}, "icon_coin", 80, 48);
    shop.PillowsText = &W::IconLabel("EmptySlots", window.panel, {0.5f, 1}, {230, -215}, "pillow_normal", 80, 48);
    // The slot count names itself: it is what a purchase needs, one free slot a jewel.
    W::KeyLabel("TxtEmptySlots", window.panel, {360, 80}, {0.5f, 1}, {230, -158}, 40);

    Engine::GameObject& holder =
        Ui("ShopHolder", window.panel, {900, kCellHeight * kCellsPerPage}, {0.5f, 1}, {0, -275});
    holder.pivot = {0.5f, 1};
    auto& list = holder.AddComponent<ListLayout>();
    list.spacing = kCellHeight;
    list.visibleRows = kCellsPerPage;
    shop.ShopHolder = &holder;

    Engine::GameObject& pages = Ui("Pages", window.panel, {900, 120}, {0.5f, 0}, {0, 90});
    const auto arrow = [&pages](const std::string& name, float x, Handler handler, const char* glyph) {
        Engine::GameObject& button =
            W::PictureButton(name, pages, {200, 110}, {0.5f, 0.5f}, {x, 0}, "btn_blue", std::move(handler));
        UiText(Ui("Arrow", button, {180, 100}), 64).text = glyph;
    };
    arrow("PageUp", -140, LUSTRA_HANDLER(ListLayout, list, PageUp), "<");
    arrow("PageDown", 140, LUSTRA_HANDLER(ListLayout, list, PageDown), ">");
}

}  // namespace Quillon::Lustra::SceneParts
