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
    [](int pixels) { return static_cast<float>(pixels); }};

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

}  // namespace
