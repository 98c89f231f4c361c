#include "economy/TrimNumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/NumberText.h"
#include "economy/AmountText.h"

namespace Quillon::Lustra::TrimNumberText {
namespace {

constexpr const char* kSuffixes[] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                     "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                                     "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
constexpr int kRows = static_cast<int>(std::size(kSuffixes));

std::string Trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as players type it: sign, digits with ',' group separators, '.', exponent.
std::optional<double> ParseNumber(const std::string& text) {
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digits = false;
    for (; i < text.size() && (Digit(text[i]) || (text[i] == ',' && digits)); ++i)
        if (text[i] != ',') plain += text[i], digits = true;
    if (i < text.size() && text[i] == '.') plain += text[i++];
    for (; i < text.size() && Digit(text[i]); ++i) plain += text[i], digits = true;
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        if (i == text.size() || !Digit(text[i])) return std::nullopt;
        for (; i < text.size() && Digit(text[i]); ++i) plain += text[i];
    }
    if (i != text.size()) return std::nullopt;
    return NumberText::Parse(plain);  // finite: a number beyond the range reads as the largest
}

// "0.0" of a quotient of at least 1: the 15 significant digits a double formats to, rounded to one
// decimal half away from zero.
std::string OneDecimal(double q) {
    char buffer[32];
    const std::string_view text = NumberText::Scientific(q, buffer);
    const char* const end = text.data() + text.size();
    std::string digits;
    digits.reserve(20);
    const char* p = text.data();
    for (; p < end && *p != 'e'; ++p)
        if (Digit(*p)) digits += *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    const size_t keep = static_cast<size_t>(exponent) + 2;  // whole digits and one decimal
    digits.resize(std::max(digits.size(), keep + 1), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    for (size_t k = keep; up && k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            break;
        }
        digits[k] = '0';
        if (k == 0) digits.insert(digits.begin(), '1');
    }
    return digits.substr(0, digits.size() - 1) + "." + digits.back();
}

// The short form of a number of 1000 or more; `text` (what the number was written as) below that.
std::string Shortened(double value, std::string text) {
    // Every coin text of every pulse comes through here: the thousands are read once, not per call.
    static const std::array<double, kRows + 1> thresholds = [] {
        std::array<double, kRows + 1> powers{};
        for (int row = 1; row <= kRows; ++row)
            powers[static_cast<size_t>(row)] = std::strtod(("1e" + std::to_string(3 * row)).c_str(), nullptr);
        return powers;
    }();
    if (!(value >= thresholds[1])) return text;
    const auto row =
        static_cast<size_t>(std::upper_bound(thresholds.begin() + 1, thresholds.end(), value) - thresholds.begin() - 1);
    return OneDecimal(value / thresholds[row]) + kSuffixes[row - 1];
}

}  // namespace

std::string UpdateText(const std::string& text) {
    const std::optional<double> value = ParseNumber(Trimmed(text));
    if (!value) return text;
    return Shortened(*value, text);
}

std::string ShortAmount(double value) {
    // AmountText::F0 writes the rounded whole number exactly, so it reads back as that number.
    const double whole = std::round(value);
    if (!std::isfinite(value) || !(whole >= 1000)) return AmountText::F0(value);
    return Shortened(whole, {});
}

std::string ShortGeneral(double value) {
    const double read = NumberText::ReadBack(value);
    if (!(read >= 1000)) return AmountText::General(value);
    return Shortened(read, {});
}

std::optional<double> Read(const std::string& shown) {
    const std::string text = Trimmed(shown);
    for (int row = kRows; row >= 1; --row) {
        const std::string suffix = kSuffixes[row - 1];
        if (text.size() <= suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::optional<double> figure = ParseNumber(text.substr(0, text.size() - suffix.size()));
        if (!figure) return std::nullopt;
        return *figure * std::strtod(("1e" + std::to_string(3 * row)).c_str(), nullptr);
    }
    return ParseNumber(text);
}

void SetText(Engine::Text& label, const std::string& text) { label.text = UpdateText(text); }

}  // namespace Quillon::Lustra::TrimNumberText
