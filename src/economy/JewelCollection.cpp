/*
 * Builds the jewel collection's cells from the jewel table on the first opening, then keeps and
 * repaints them. Opening the window or refreshing its texts goes through UpdateCells, which
 * compares each cell's level with the player's best unlock and hands the result to the cell to
 * draw. The cells must exist before that pass, since the totals are counted from them.
 */
#include "economy/JewelCollection.h"

#include <cstdio>

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/ListLayout.h"
#include "economy/MainUIManager.h"
#include "localization/ISILocalization.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

namespace {
constexpr double kSecondsADay = 86400;
const Engine::Color kSilhouette{0.08f, 0.02f, 0.16f, 0.9f};
}  // namespace

std::string CollectionCell::DayText(int32_t day) {
    if (day <= 0) return "";
    const Engine::LocalDate date = Engine::DateOf(static_cast<double>(day) * kSecondsADay);
    // Ten characters and the terminator fit for a four-digit year; snprintf cuts off anything
    // longer.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

void CollectionCell::Show(bool found, int32_t day, double earnings) {
    namespace L = Localization;
    card->color = found ? cardFound : cardHidden;
    jewelIcon->color = found ? Engine::Color{1, 1, 1, 1} : kSilhouette;
    levelTxt->text = L::ISILocalization::GetFormatedValueOf("TxtLevelNum", {std::to_string(jewelLevel)}).value_or("");
    earningsTxt->text = found ? MainUIManager::JewelPerSecondText(earnings) : "";
    // A found level without a known day gets a blank line, not a sentence with a gap in it.
    const std::string date = found ? DayText(day) : "";
    dayTxt->text = date.empty() ? "" : L::ISILocalization::GetFormatedValueOf("TxtFoundOn", {date}).value_or("");
}

void JewelCollection::UIShow() {
    if (cells.empty()) BuildRows();
    UpdateCells();
    // Scrolling to the row already on top keeps the player's page, yet lays out rows that were
    // just built.
    if (auto* list = CellHolder->GetComponent<ListLayout>()) list->ScrollTo(list->first);
    ShowWindow();
}

void JewelCollection::UIHide() { HideWindow(); }

// One row of cells for each `cellsPerRow` levels of the jewel table, made the first time the window opens.
void JewelCollection::BuildRows() {
    const auto& rows = ConfigManager::instance->JewelDataList;
    // Seven levels at three a row start rows at 0, 3 and 6. cellsPerRow must be positive, or the
    // loop never advances, and must match the template's cell count.
    for (size_t first = 0; first < rows.size(); first += static_cast<size_t>(cellsPerRow)) {
        Engine::GameObject& row = *Engine::Runtime::Get().scene.Instantiate(RowTemplate);
        row.SetParent(CellHolder);
        for (size_t i = 0; i < row.childCount(); ++i) {
            CollectionCell* cell = row.child(i)->GetComponent<CollectionCell>();
            const size_t level = first + i;
            if (!cell) continue;
            cell->gameObject().SetActive(level < rows.size());
            // Spare cells of the last row are hidden and kept out of `cells`, so its size is the
            // total shown.
            if (level >= rows.size()) continue;
            cell->jewelLevel = static_cast<int>(level) + 1;
            BoardObjectManager::instance->GetImg(*cell->jewelIcon, rows[level].jewelImg);
            cells.push_back(cell);
        }
    }
}

void JewelCollection::UpdateCells() {
    const GameDataManager& data = *GameDataManager::instance;
    const auto& rows = ConfigManager::instance->JewelDataList;
    int found = 0;
    for (CollectionCell* cell : cells) {
        // Levels count from 1: a best unlock of 4 marks levels 1 to 4 found, whether or not a day
        // is stored.
        const bool isFound = cell->jewelLevel <= data.bestUnlock;
        found += isFound ? 1 : 0;
        cell->Show(isFound, data.FoundDay(cell->jewelLevel), rows[static_cast<size_t>(cell->jewelLevel - 1)].earnings);
    }
    countTxt->text = Localization::ISILocalization::GetFormatedValueOf(
                         "TxtFoundCount", {std::to_string(found), std::to_string(cells.size())})
                         .value_or("");
}

}  // namespace Quillon::Lustra
