#pragma once
#include <cstdint>

namespace Quillon::Lustra::LevelTarget {

// The experience the next level needs after a level-up: twice the last, formed in single precision and
// saturated at the int32 range.
int32_t Doubled(int32_t target);
// The experience that level `level` needs for the next one: 10 at level 1, doubled at each level since.
int32_t OfLevel(int32_t level);

}  // namespace Quillon::Lustra::LevelTarget
