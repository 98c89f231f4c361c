#pragma once
#include <string>

namespace Quillon::Lustra::AmountText {

// Coin counters and totals: the whole number in the general form of stored coins.
std::string General(double value);
// Prices and incomes: rounded half away from zero to a whole number, no group separators.
std::string F0(double value);

}  // namespace Quillon::Lustra::AmountText
