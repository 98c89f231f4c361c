#include "core/TableFormat.h"

#include <charconv>

namespace Quillon::Lustra::TableFormat {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        if (keepEmpty || i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) { return Split(text, "\r\n", true); }
std::vector<std::string_view> SplitColumns(std::string_view row) { return Split(row, "\t", true); }

int32_t ParseInt(std::string_view cell) {
    while (!cell.empty() && IsSpace(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsSpace(cell.back())) cell.remove_suffix(1);
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty()) return 0;
    return value;
}

std::vector<int32_t> ParseStoneList(std::string_view cell) {
    std::vector<int32_t> numbers;
    for (const auto piece : Split(cell, ",\"", false)) numbers.push_back(ParseInt(piece));
    return numbers;
}

}  // namespace Quillon::Lustra::TableFormat
