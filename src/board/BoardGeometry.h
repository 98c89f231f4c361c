#pragma once
#include "platform/Math.h"

namespace Quillon::Lustra::BoardGeometry {

// The grid the slots stand in: rows 1.7 units apart and centred vertically, slots 1.8 units apart and each row,
// a short last row too, centred horizontally. Both the slot layout and the board's framing on screen use it.
constexpr float kRowStep = 1.7f;
constexpr float kColumnStep = 1.8f;

int Columns(int slots);
int Rows(int slots);
// The local position (under the slots' holder) of slot `index` on a board of `slots` slots.
Engine::Vec3 SlotPosition(int index, int slots);

}  // namespace Quillon::Lustra::BoardGeometry
