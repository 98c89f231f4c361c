/*
 * Works out a centred grid from a slot count: Rows builds on Columns, and SlotPosition on both.
 */
#include "board/BoardGeometry.h"

namespace Quillon::Lustra::BoardGeometry {

int Columns(int slots) { return slots <= 6 ? 2 : (slots <= 12 ? 3 : 4); }

int Rows(int slots) { return slots <= 0 ? 0 : (slots + Columns(slots) - 1) / Columns(slots); }

Engine::Vec3 SlotPosition(int index, int slots) {
    const int columns = Columns(slots);
    const int rows = Rows(slots);
    const int row = index / columns;
    // A short last row is centred on its own count: slot 4 of 5 stands alone in row 2, at (0,
    // -1.7).
    const int inRow = (row == rows - 1 && slots % columns != 0) ? slots % columns : columns;
    const int column = index % columns;
    const float y = (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * -kRowStep;
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * kColumnStep;
    return {x, y, 0};
}

}  // namespace Quillon::Lustra::BoardGeometry
