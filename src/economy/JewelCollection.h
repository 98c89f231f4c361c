#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// One jewel level in the collection: found, its picture, what one pays a second and the day it was found; not yet,
// its silhouette and level only.
class CollectionCell : public Engine::Behaviour {
public:
    int jewelLevel = 0;
    Engine::Image* card = nullptr;
    Engine::Image* jewelIcon = nullptr;
    Engine::Text* levelTxt = nullptr;
    Engine::Text* earningsTxt = nullptr;
    Engine::Text* dayTxt = nullptr;
    Engine::Color cardFound{1, 1, 1, 1};
    Engine::Color cardHidden{0.55f, 0.45f, 0.7f, 0.8f};

    void Show(bool found, int32_t day, double earnings);
    // A found day as the collection writes it, year-month-day; empty when none is known.
    static std::string DayText(int32_t day);
};

// The collection of every jewel of the table, opened from the dock, a page of rows at a time.
class JewelCollection : public Engine::SingleInstance<JewelCollection, WindowBehaviour> {
public:
    Engine::GameObject* CellHolder = nullptr;  // its rows, laid out a page at a time
    std::string RowTemplate;                   // a row of `cellsPerRow` cells
    int cellsPerRow = 3;
    Engine::Text* countTxt = nullptr;  // how many are found of how many
    std::vector<CollectionCell*> cells;

    void UIShow();
    void UIHide();
    void UpdateCells();

protected:
    void RefreshTexts() override { UpdateCells(); }

private:
    void BuildRows();
};

}  // namespace Quillon::Lustra
