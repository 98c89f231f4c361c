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
    shopCell.speedTxt = &UiText(Ui("Text", badge, {70, 50}, {0.5f, 0.5f}, {0, 2}), 34);
    shopCell.earningsTxt = &W::IconLabel("Earnings", cell, {0.5f, 0.5f}, {-110, 0}, "icon_coin", 64, 44);

    Engine::GameObject& buy = W::PictureButton("Buy", cell, {300, 120}, {1, 0.5f}, {-170, 0}, "btn_green",
                                               LUSTRA_HANDLER(ShopJewelCell, shopCell, SetBtnIndex));
    shopCell.buyBtn = buy.GetComponent<Engine::Button>();
    shopCell.currency = &UiImage(Ui("Currency", buy, {64, 64}, {0, 0.5f}, {50, 4}), "icon_coin");
    shopCell.price = &UiText(Ui("Price", buy, {200, 70}, {0.5f, 0.5f}, {30, 4}), 46);
    shopCell.coinSprite = Picture("icon_coin");
    shopCell.ticketsSprite = Picture("icon_ruby");
    shopCell.jewelColor1 = {1, 1, 1, 1};
    shopCell.jewelColor2 = {0.08f, 0.05f, 0.14f, 0.85f};  // a dark silhouette until the level is on sale
    shopCell.btnColor1 = {1, 1, 1, 1};
    shopCell.btnColor2 = {1, 0.55f, 0.8f, 1};
    shopCell.btnColor3 = {0.45f, 0.45f, 0.5f, 1};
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

    shop.CoinsText = &W::IconLabel("Coins", window.panel, {0.5f, 1}, {-200, -190}, "icon_coin", 80, 48);
    shop.PillowsText = &W::IconLabel("EmptySlots", window.panel, {0.5f, 1}, {230, -190}, "pillow_normal", 80, 48);

    Engine::GameObject& holder =
        Ui("ShopHolder", window.panel, {900, kCellHeight * kCellsPerPage}, {0.5f, 1}, {0, -260});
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
