#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Graphics.h"

namespace Quillon::Lustra {

// The seven stone kinds, counted together: yields, prices and the player's purse.
using StoneCounts = std::array<int32_t, 7>;

namespace Stones {
// The player's seven stone counts.
StoneCounts Owned();
// Whether every kind owned is at least its count.
bool CanPay(const StoneCounts& price);
// The seven labels show the seven counts in decimal.
void Show(const std::array<Engine::Text*, 7>& labels, const StoneCounts& counts);
void Add(const StoneCounts& counts);
void Remove(const StoneCounts& counts);
}  // namespace Stones

}  // namespace Quillon::Lustra
