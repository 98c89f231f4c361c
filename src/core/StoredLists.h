#pragma once
#include <algorithm>
#include <cstddef>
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

// A stored per-level list made to match its table, one entry per table row: entries past the table are dropped,
// missing ones are padded from the table, and an entry that fails `valid(entry, tableEntry)` takes the table's.
template <class T, class Valid>
void FitToTable(std::vector<T>& list, const std::vector<T>& table, Valid valid) {
    list.resize(std::min(list.size(), table.size()));
    for (size_t i = 0; i < list.size(); ++i)
        if (!valid(list[i], table[i])) list[i] = table[i];
    list.insert(list.end(), table.begin() + static_cast<std::ptrdiff_t>(list.size()), table.end());
}

}  // namespace Quillon::Lustra::StoredLists
