#include "economy/JewelCollection.h"
#include "economy/ListLayout.h"
#include "localization/LocalizedRow.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

// Two a row, so every line keeps a size a small phone reads.
constexpr int kPerRow = 2;
constexpr int kRowsPerPage = 4;
constexpr float kRowHeight = 290;
constexpr Engine::Vec2 kCell{450, 276};
const W::Row kCells{kPerRow, 465};
// Beside the jewel: its level, what it pays a second, and the day it was found on two lines.
const W::Column kLines{-46, 52};
constexpr float kLinesX = 325;
constexpr float kLineWidth = 240;
const Engine::Color kEarnings{0.55f, 0.32f, 0.0f, 1};  // gold that reads on the light card

Engine::Text& CellLine(Engine::GameObject& cell, int line, int lines, Engine::Color color) {
    const float high = 48 * static_cast<float>(lines);
    const float y = kLines.At(line) - (high - 48) * 0.5f;
    Engine::Text& text =
        UiText(Ui("Line" + std::to_string(line), cell, {kLineWidth, high}, {0, 1}, {kLinesX, y}), 40, color);
    text.outline = {0, 0, 0, 0};
    return text;
}

Engine::GameObject& CollectionRow(Engine::Scene& scene) {
    Engine::GameObject& row = scene.Create("CollectionRow");
    row.layer = Engine::Layer::UI;
    row.size = {kCells.pitch * kPerRow, kCell.y};
    row.anchor = row.pivot = {0.5f, 1};
    // In a language read from the right the first jewel of a row stands on the right, its picture right of its lines.
    row.AddComponent<Localization::LocalizedRow>();
    for (int i = 0; i < kPerRow; ++i) {
        Engine::GameObject& card = Ui("Cell" + std::to_string(i), row, kCell, {0.5f, 0.5f}, {kCells.At(i), 0});
        auto& cell = card.AddComponent<CollectionCell>();
        cell.card = &UiImage(card, "panel_light");
        cell.card->type = Engine::Image::Type::Sliced;
        cell.jewelIcon = &UiImage(Ui("Jewel", card, {180, 180}, {0, 0.5f}, {108, 0}), "");
        cell.levelTxt = &CellLine(card, 0, 1, W::kInk);
        cell.levelTxt->bold = true;
        cell.earningsTxt = &CellLine(card, 1, 1, kEarnings);
        cell.earningsTxt->bold = true;
        cell.dayTxt = &CellLine(card, 2, 2, W::kInk);
    }
    return row;
}

}  // namespace

// Every jewel of the table, two a row and four rows a page: what the player found in colour with what it pays and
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

    ListLayout& list =
        W::PagedList("CollectionHolder", window.panel, kCells.pitch * kPerRow, kRowHeight, kRowsPerPage, -235);
    collection.CellHolder = &list.gameObject();

    // Each arrow shows while there is a page that way.
    const W::Arrows arrows =
        W::PageArrows(Ui("Pages", window.panel, {900, 120}, {0.5f, 0}, {0, 85}), list, 0, 260, 220);
    list.upButton = &arrows.up;
    list.downButton = &arrows.down;
}

}  // namespace Quillon::Lustra::SceneParts
