#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Quillon::Lustra::StoredLists {

// The stored comma lists (board texts and per-level lists). Splits at every "," keeping empty pieces;
// a piece that is not a decimal 32-bit integer reads as 0. The empty text is the empty list.
std::vector<int32_t> ParseInts(const std::string& text);
// The same for coin prices in the stored number form; a piece that is not a finite number reads as 0.
std::vector<double> ParseNumbers(const std::string& text);
std::string JoinInts(const std::vector<int32_t>& list);
std::string JoinNumbers(const std::vector<double>& list);

}  // namespace Quillon::Lustra::StoredLists
