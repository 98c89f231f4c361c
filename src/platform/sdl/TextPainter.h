#pragma once
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Math.h"
#include "platform/TextFit.h"
#include "platform/sdl/FontLibrary.h"

struct SDL_Surface;

namespace Engine::Sdl {

// Lays text out in lines and script runs and draws it with the shaper into one picture.
class TextPainter {
public:
    explicit TextPainter(FontLibrary& library) : fonts(library) {}
    // A 32-bit ARGB picture the caller frees; null for empty text.
    SDL_Surface* Render(const std::string& utf8, const TextStyle& style) { return Render(Fit(utf8, style), style); }
    SDL_Surface* Render(const FittedText& fitted, const TextStyle& style);
    // The text wrapped and sized to the style's box by the fitting rule every renderer shares.
    FittedText Fit(const std::string& utf8, const TextStyle& style);
    // The characters of the text that no face the painter tries has: drawn, each would show as an empty box.
    std::u32string Uncovered(const std::string& utf8, bool bold = false);
    // The regional form of Chinese characters when the text itself does not settle it.
    CjkVariant cjkFallback = CjkVariant::SimplifiedChinese;

private:
    GlyphCheck Coverage(CjkVariant variant, bool bold);
    SDL_Surface* RenderAt(const std::string& utf8, const TextStyle& style, int pixels);
    // The width of one line drawn at `pixels`, its outline included.
    float LineWidth(std::string_view line, const TextStyle& style, CjkVariant variant, int pixels);
    // The height one line takes in the picture drawn at `pixels`.
    float LineHeight(std::string_view line, const TextStyle& style, CjkVariant variant, int pixels);
    // The least height of a line: the Latin face's line spacing, with the outline.
    int LineSkip(CjkVariant variant, bool bold, int pixels, int outline);
    FontLibrary& fonts;
};

}  // namespace Engine::Sdl
