#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// How a renderer measures text with its own fonts: the width of one line at a pixel size, and the height that line
// takes at that size (taller for scripts whose letters reach higher or lower), both in pixels.
struct TextMeasure {
    std::function<float(std::string_view line, int pixels)> lineWidth;
    std::function<float(std::string_view line, int pixels)> lineHeight;
};

struct FittedText {
    std::string text;  // the text with the line breaks the fit added
    int pixels = 0;    // the size to draw it at
};

// The one fitting rule of every renderer. A text wider or taller than its box first wraps at its spaces (and
// between the characters of scripts written without them), and shrinks only when the wrapped lines still do not
// fit, never below `minimum` pixels (nor below its own size, when that is smaller): past that it stays legible and
// overflows. A box of no width or height fits anything.
FittedText FitText(const std::string& text, int pixels, int minimum, float boxWidth, float boxHeight,
                   const TextMeasure& measure);

// The smallest size a text shrinks to on a screen of this many pixels: capital letters of about 9 pixels on a
// 360 x 640 phone, and as much of the screen on every other.
int LegiblePixels(int screenWidth, int screenHeight);

}  // namespace Engine
