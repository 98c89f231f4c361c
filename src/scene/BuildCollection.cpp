#include "economy/JewelCollection.h"
#include "economy/ListLayout.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

constexpr int kPerRow = 3;
constexpr int kRowsPerPage = 4;
constexpr float kRowHeight = 290;
constexpr Engine::Vec2 kCell{290, 276};
const W::Row kCells{kPerRow, 310};
// Under the jewel: its level, what it pays a second, the day it was found.
const W::Column kLines{-168, 40};
const Engine::Color kEarnings{0.55f, 0.32f, 0.0f, 1};  // gold that reads on the light card

Engine::Text& CellLine(Engine::GameObject& cell, int line, float fontSize, Engine::Color color) {
    Engine::Text& text =
        UiText(Ui("Line" + std::to_string(line), cell, {270, 44}, {0.5f, 1}, {0, kLines.At(line)}), fontSize, color);
    text.outline = {0, 0, 0, 0};
    return text;
}

Engine::GameObject& CollectionRow(Engine::Scene& scene) {
    Engine::GameObject& row = scene.Create("CollectionRow");
    row.layer = Engine::Layer::UI;
    row.size = {kCells.pitch * kPerRow, kCell.y};
    row.anchor = row.pivot = {0.5f, 1};
    for (int i = 0; i < kPerRow; ++i) {
        Engine::GameObject& card = Ui("Cell" + std::to_string(i), row, kCell, {0.5f, 0.5f}, {kCells.At(i), 0});
        auto& cell = card.AddComponent<CollectionCell>();
        cell.card = &UiImage(card, "panel_light");
        cell.card->type = Engine::Image::Type::Sliced;
        cell.jewelIcon = &UiImage(Ui("Jewel", card, {136, 136}, {0.5f, 1}, {0, -80}), "");
        cell.levelTxt = &CellLine(card, 0, 34, W::kInk);
        cell.levelTxt->bold = true;
        cell.earningsTxt = &CellLine(card, 1, 34, kEarnings);
        cell.earningsTxt->bold = true;
        cell.dayTxt = &CellLine(card, 2, 28, W::kInk);
    }
    return row;
}

}  // namespace

// Every jewel of the table, three a row and four rows a page: what the player found in colour with what it pays and
// when it was found, the rest as silhouettes.
void BuildCollection() {
    Rt().resources.RegisterTemplate("CollectionRow", CollectionRow);
    const W::Window window = W::Build("JewelCollection", "TitleCollection", W::kListPanel);
    auto& collection = window.manager.AddComponent<JewelCollection>();
    collection.UIObj = &window.root;
    collection.RowTemplate = "CollectionRow";
    collection.cellsPerRow = kPerRow;
    W::CloseButton(window.panel, LUSTRA_HANDLER(JewelCollection, collection, UIHide));
    collection.countTxt = &UiText(Ui("Count", window.panel, {800, 60}, {0.5f, 1}, {0, -175}), 44, W::kSoft);

    Engine::GameObject& holder =
        Ui("CollectionHolder", window.panel, {kCells.pitch * kPerRow, kRowHeight * kRowsPerPage}, {0.5f, 1}, {0, -235});
    holder.pivot = {0.5f, 1};
    auto& list = holder.AddComponent<ListLayout>();
    list.spacing = kRowHeight;
    list.visibleRows = kRowsPerPage;
    collection.CellHolder = &holder;

    Engine::GameObject& pages = Ui("Pages", window.panel, {900, 120}, {0.5f, 0}, {0, 85});
    const W::Row arrows{2, 260};
    const auto arrow = [&pages, &arrows](const std::string& name, int place, Handler handler, const char* glyph) {
        Engine::GameObject& button = W::PictureButton(name, pages, {220, 110}, {0.5f, 0.5f}, {arrows.At(place), 0},
                                                      "btn_blue", std::move(handler));
        UiText(Ui("Arrow", button, {180, 100}), 64).text = glyph;
    };
    arrow("PageUp", 0, LUSTRA_HANDLER(ListLayout, list, PageUp), "<");
    arrow("PageDown", 1, LUSTRA_HANDLER(ListLayout, list, PageDown), ">");
}

}  // namespace Quillon::Lustra::SceneParts
