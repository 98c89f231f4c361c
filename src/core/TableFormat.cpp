/*
 * Cuts table text into lines, lines into cells, and cells into integers or integer lists. Lines
 * and cells are views into the caller's text, which must outlive them; parsed numbers are copies.
 */
#include "core/TableFormat.h"

#include <charconv>

namespace Quillon::Lustra::TableFormat {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        // With keepEmpty an empty text still gives one empty piece; without it, none.
        if (keepEmpty || i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

template <class Int>
Int ParseInteger(std::string_view cell) {
    while (!cell.empty() && IsSpace(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsSpace(cell.back())) cell.remove_suffix(1);
    // from_chars accepts a minus but no leading plus.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    Int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be a number that fits Int: "12x", an empty cell and an overflow each
    // read as 0.
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty()) return 0;
    return value;
}

template <class Int>
std::vector<Int> ParseList(std::string_view cell) {
    std::vector<Int> numbers;
    // Quotes separate like commas and empty pieces are dropped, so "1,2" with its quotes gives 1,
    // 2 without stray zeros.
    for (const auto piece : Split(cell, ",\"", false)) numbers.push_back(ParseInteger<Int>(piece));
    return numbers;
}

}  // namespace

// Either character ends a line, so a CR LF pair leaves an empty line between two rows.
std::vector<std::string_view> SplitLines(std::string_view text) { return Split(text, "\r\n", true); }
// Empty cells are kept so that later ones stay at their column index.
std::vector<std::string_view> SplitColumns(std::string_view row) { return Split(row, "\t", true); }

int32_t ParseInt(std::string_view cell) { return ParseInteger<int32_t>(cell); }
int64_t ParseWide(std::string_view cell) { return ParseInteger<int64_t>(cell); }
std::vector<int32_t> ParseStoneList(std::string_view cell) { return ParseList<int32_t>(cell); }
std::vector<int64_t> ParseWideList(std::string_view cell) { return ParseList<int64_t>(cell); }

}  // namespace Quillon::Lustra::TableFormat
