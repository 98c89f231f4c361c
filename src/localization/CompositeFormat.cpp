#include "localization/CompositeFormat.h"

#include <cctype>

#include "platform/Utf8.h"

namespace Quillon::Localization {

namespace {

// The argument index of a placeholder starting at `open`, and where it ends; false when it is not one.
bool ReadPlaceholder(const std::string& s, size_t open, size_t& index, size_t& close) {
    size_t i = open + 1;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    index = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        index = index * 10 + static_cast<size_t>(s[i++] - '0');
    if (i >= s.size() || s[i] != '}') return false;
    close = i;
    return true;
}

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

bool IsRightToLeftLetter(char32_t c) {
    return InRange(c, 0x590, 0x8FF) || InRange(c, 0xFB1D, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF);
}

// Letters of the left-to-right scripts; digits, spaces, punctuation and symbols are none.
bool IsLeftToRightLetter(char32_t c) {
    return InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !IsRightToLeftLetter(c) && !InRange(c, 0x2000, 0x2BFF) &&
            !InRange(c, 0x3000, 0x303F) && !InRange(c, 0xFE00, 0xFE6F) && !InRange(c, 0xFF00, 0xFF20));
}

}  // namespace

bool ReadsRightToLeft(const std::string& text) {
    int isolated = 0;
    for (size_t at = 0, length = 1; at < text.size(); at += length) {
        const char32_t c = Engine::DecodeUtf8(text, at, length);
        if (InRange(c, 0x2066, 0x2068)) ++isolated;
        if (c == 0x2069 && isolated > 0) --isolated;
        if (isolated > 0) continue;
        if (IsRightToLeftLetter(c)) return true;
        if (IsLeftToRightLetter(c)) return false;
    }
    return false;
}

std::string Isolated(const std::string& text) { return "\u2068" + text + "\u2069"; }

std::string FormatComposite(const std::string& pattern, const std::vector<std::string>& arguments) {
    // In a right-to-left text each value is set apart, so a number, a time or a Latin name keeps its own order
    // and the spaces around it stay where the text puts them.
    const bool isolate = ReadsRightToLeft(pattern);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        size_t index = 0, close = 0;
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{' && ReadPlaceholder(pattern, i, index, close) && index < arguments.size()) {
            out += isolate ? Isolated(arguments[index]) : arguments[index];
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Quillon::Localization
