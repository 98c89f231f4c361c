#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Lustra::TableFormat {

// Splits at every CR and every LF, keeping empty pieces (so CR LF yields an empty piece between lines).
std::vector<std::string_view> SplitLines(std::string_view text);
// Splits at every tab, keeping empty columns.
std::vector<std::string_view> SplitColumns(std::string_view row);
// A decimal 32-bit integer with surrounding white space and a leading sign; anything else gives 0.
int32_t ParseInt(std::string_view cell);
// The same for the columns that outgrow 32 bits (earnings, prices, bonus coins, treasure buffs): a decimal 64-bit
// integer.
int64_t ParseWide(std::string_view cell);
// Several numbers in one cell, split at commas and double quotes, empty pieces dropped.
std::vector<int32_t> ParseStoneList(std::string_view cell);
// The same list with 64-bit numbers (the bonus list, whose third number is coins).
std::vector<int64_t> ParseWideList(std::string_view cell);

}  // namespace Quillon::Lustra::TableFormat
