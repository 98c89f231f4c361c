#include "localization/CompositeFormat.h"

#include <cctype>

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

}  // namespace

std::string FormatComposite(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        size_t index = 0, close = 0;
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{' && ReadPlaceholder(pattern, i, index, close) && index < arguments.size()) {
            out += arguments[index];
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Quillon::Localization
