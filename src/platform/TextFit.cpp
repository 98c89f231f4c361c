#include "platform/TextFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Utf8.h"

namespace Engine {
namespace {

// Capital letters are about 0.71 of a Noto font's size: 13 pixels draw them 9 pixels high.
constexpr float kLegiblePixelsAt360 = 13;

// Scripts written without spaces between words: a line may break beside any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that stays with the character before it.
bool StaysWithPrevious(char32_t c) {
    switch (c) {
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
        case U'』':
        case U'ー':
        case U'・':
        case U'…':
        case U'!':
        case U'?':
        case U',':
        case U'.':
        case U':':
        case U';':
        case U')':
            return true;
        default:
            return false;
    }
}

// One line cut into the pieces a wrap may start a new line between; a space ends the piece it follows. An
// isolated stretch (U+2066 to U+2068 up to its U+2069: a number or a name set into a right-to-left text) is never
// cut, so each line keeps its marks in pairs.
std::vector<std::string> Pieces(std::string_view line) {
    std::vector<std::string> pieces;
    std::string current;
    bool lastAnywhere = false;
    int isolated = 0;
    for (size_t at = 0; at < line.size();) {
        size_t length = 1;
        const char32_t c = DecodeUtf8(line, at, length);
        if (c >= 0x2066 && c <= 0x2068) ++isolated;
        if (c == 0x2069 && isolated > 0) --isolated;
        const bool anywhere = BreaksAnywhere(c);
        if (!current.empty() && isolated == 0 && (anywhere || lastAnywhere) && !StaysWithPrevious(c) &&
            current.back() != ' ') {
            pieces.push_back(std::move(current));
            current.clear();
        }
        current.append(line.substr(at, length));
        if (c == U' ' && isolated == 0) {
            pieces.push_back(std::move(current));
            current.clear();
        }
        lastAnywhere = anywhere;
        at += length;
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t first = 0;
    while (first < s.size() && s[first] == ' ') ++first;
    return s.substr(first);
}

struct Wrapped {
    std::vector<std::string> lines;
    float width = 0;
};

// Fills each line with as many pieces as the box's width takes; a piece wider than the box stands alone. A line
// the box takes whole is measured once: every shorter start of it is narrower, so filling it piece by piece would
// keep it whole too.
Wrapped Wrap(const std::string& text, int pixels, float boxWidth, const TextMeasure& measure) {
    Wrapped out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view source = std::string_view(text).substr(start, end - start);
        start = end + 1;
        std::string whole = Trimmed(std::string(source));
        if (const float width = measure.lineWidth(whole, pixels); width <= boxWidth) {
            out.lines.push_back(std::move(whole));
            out.width = std::max(out.width, width);
            continue;
        }
        std::string line;
        for (const std::string& piece : Pieces(source)) {
            const std::string longer = Trimmed(line + piece);
            if (line.empty() || measure.lineWidth(longer, pixels) <= boxWidth) {
                line += piece;
                continue;
            }
            out.lines.push_back(Trimmed(line));
            out.width = std::max(out.width, measure.lineWidth(out.lines.back(), pixels));
            line = piece;
        }
        out.lines.push_back(Trimmed(line));
        out.width = std::max(out.width, measure.lineWidth(out.lines.back(), pixels));
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace

FittedText FitText(const std::string& text, int pixels, int minimum, float boxWidth, float boxHeight,
                   const TextMeasure& measure) {
    if (boxWidth <= 0 || boxHeight <= 0 || text.empty() || pixels <= 0) return {text, pixels};
    const int floor = std::max(1, std::min(minimum, pixels));
    for (int size = pixels;;) {
        const Wrapped wrapped = Wrap(text, size, boxWidth, measure);
        float height = 0;
        for (const std::string& line : wrapped.lines) height += measure.lineHeight(line, size);
        if ((wrapped.width <= boxWidth && height <= boxHeight) || size <= floor) return {Joined(wrapped.lines), size};
        // Shrink by about what the overflow asks, in steps small enough to keep a wrap that would just fit.
        const float ratio = std::min(boxWidth / std::max(wrapped.width, 1.0f), boxHeight / std::max(height, 1.0f));
        const int next = static_cast<int>(std::floor(static_cast<float>(size) * std::clamp(ratio, 0.85f, 0.97f)));
        size = std::max(floor, std::min(next, size - 1));
    }
}

int LegiblePixels(int screenWidth, int screenHeight) {
    const int shortSide = std::max(1, std::min(screenWidth, screenHeight));
    return static_cast<int>(std::ceil(kLegiblePixelsAt360 * static_cast<float>(shortSide) / 360.0f));
}

}  // namespace Engine
