// The one fitting rule of both renderers, on a measure where every character is as wide as half the size.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextFit.h"

namespace {

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Isolation marks take no room, as in both renderers.
const Engine::TextMeasure kHalfWidth{
    [](std::string_view line, int pixels) {
        size_t marks = 0;
        for (size_t at = line.find("\xE2\x81"); at != std::string_view::npos; at = line.find("\xE2\x81", at + 1))
            ++marks;
        return static_cast<float>(CodePoints(line) - marks) * static_cast<float>(pixels) / 2;
    },
    [](std::string_view, int pixels) { return static_cast<float>(pixels); }};

TEST(TextFit, WrapsAtSpacesButNeverInsideAnIsolatedValue) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 80, "aaaa\nbbbb\ncccc"},
        // The time set apart stays on one line with its marks, though a space stands inside it.
        {"مدة \u20685 h 12 min\u2069 هنا", 100, "مدة\n\u20685 h 12 min\u2069\nهنا"},
        {"\u2068Sun Engine\u2069", 60, "\u2068Sun Engine\u2069"},  // overflows rather than cut
    };
    for (const Case& c : cases) {
        // 20 pixels: ten characters a line in a box 100 wide, eight in one 80 wide; tall enough for every line, so
        // nothing shrinks.
        const Engine::FittedText fit = Engine::FitText(c.text, 20, 20, c.width, 200, kHalfWidth);
        EXPECT_EQ(fit.text, c.lines) << c.text;
        EXPECT_EQ(fit.pixels, 20) << c.text;
    }
}

// Each line counts with its own height: a line of a script drawn taller (here one holding a "T", half as tall again)
// makes the text shrink where the same number of short lines fits.
TEST(TextFit, EachLineCountsWithItsOwnHeight) {
    const Engine::TextMeasure tallT{kHalfWidth.lineWidth, [](std::string_view line, int pixels) {
                                        const float height = static_cast<float>(pixels);
                                        return line.find('T') == std::string_view::npos ? height : height * 1.5f;
                                    }};
    struct Case {
        const char* text;
        float boxHeight;
        int pixels;  // the size it is fitted at
    };
    const Case cases[] = {
        {"aaaa\nbbbb", 40, 20},  // two short lines, 20 each
        {"aaaa\nTTTT", 50, 20},  // 20 and 30
        {"aaaa\nTTTT", 40, 16},  // 50 at 20 does not fit: the first size at which 2.5 lines take 40 or less
        {"TTTT\nTTTT", 60, 20}, {"TTTT\nTTTT", 40, 13},
    };
    for (const Case& c : cases) {
        const Engine::FittedText fit = Engine::FitText(c.text, 20, 4, 200, c.boxHeight, tallT);
        EXPECT_EQ(fit.pixels, c.pixels) << c.text << " in " << c.boxHeight;
    }
}

}  // namespace
