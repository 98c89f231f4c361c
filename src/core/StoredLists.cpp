/*
 * Turns comma-separated save texts into vectors and back. One splitter and one joiner do the
 * walking, each handed the conversion for a single entry.
 */
#include "core/StoredLists.h"

#include <cstdlib>

#include "core/NumberText.h"

namespace Quillon::Lustra::StoredLists {
namespace {

template <class T, class Parse>
std::vector<T> Split(const std::string& text, Parse parse) {
    std::vector<T> list;
    if (text.empty()) return list;
    size_t start = 0;
    // Runs one step past the last character so the end of the text closes the final piece: "4,,7"
    // gives 4, 0, 7.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',') continue;
        list.push_back(parse(text.substr(start, i - start)));
        start = i + 1;
    }
    return list;
}

int32_t ParseEntry(const std::string& piece) {
    char* end = nullptr;
    const long long v = std::strtoll(piece.c_str(), &end, 10);
    // Overflow pins strtoll to the long long limits, so a huge number fails the range test, while
    // "12a" fails because parsing stopped early.
    if (piece.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<int32_t>(v);
}

template <class T, class Format>
std::string Join(const std::vector<T>& list, Format format) {
    std::string text;
    // The comma goes before each entry but the first; a trailing one would read back as an extra
    // entry.
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + format(list[i]);
    return text;
}

std::string Decimal(int32_t v) { return std::to_string(v); }

}  // namespace

std::vector<int32_t> ParseInts(const std::string& text) { return Split<int32_t>(text, ParseEntry); }
std::vector<double> ParseNumbers(const std::string& text) { return Split<double>(text, NumberText::Parse); }
std::string JoinInts(const std::vector<int32_t>& list) { return Join(list, Decimal); }
std::string JoinNumbers(const std::vector<double>& list) { return Join(list, NumberText::Format); }

}  // namespace Quillon::Lustra::StoredLists
