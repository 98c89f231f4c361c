/*
 * Turns styled text into a picture in two steps: Fit settles the text and size that suit the box,
 * and Render draws that result. Both cut the text into lines, script runs and pieces that one font
 * face can draw. LineWidth and LineHeight repeat the arithmetic of RenderAt without drawing, so a
 * change to spacing or outline must be made in both, or fitted text will no longer match its box.
 */
#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ColorByte.h"

namespace Engine::Sdl {
namespace {

// The colour's own alpha is dropped and letters are drawn fully opaque. For an outline, alpha only
// decides in OutlineOf whether there is one.
SDL_Color ToSdl(Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), 255}; }

// The surface is owned but has no destructor to free it; RenderAt must free each one on every
// path.
struct Piece {
    SDL_Surface* surface;
    int ascent;  // from the top of the picture to the baseline
};

// Width is the sum of the pieces; ascent and descent are the largest among them, so mixed scripts
// share a baseline.
struct Line {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
};

// How thick a text's outline is drawn at a size.
int OutlineOf(const TextStyle& style, int pixels) { return style.outline.a > 0 ? std::max(1, pixels / 14) : 0; }

// Starts fully transparent and at least 1 by 1. Null when SDL cannot create it.
SDL_Surface* NewPicture(int width, int height) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

}  // namespace

FittedText TextPainter::Fit(const std::string& utf8, const TextStyle& style) {
    // Nothing to measure, so the text goes back unchanged; Render then returns null for it.
    if (utf8.empty() || style.pixels <= 0) return {utf8, style.pixels};
    const CjkVariant variant = CjkVariantOf(utf8, cjkFallback);
    const TextMeasure measure{
        [&](std::string_view line, int pixels) { return LineWidth(line, style, variant, pixels); },
        [&](std::string_view line, int pixels) { return LineHeight(line, style, variant, pixels); }};
    return FitText(utf8, style.pixels, style.minimumPixels, static_cast<float>(style.boxWidth),
                   static_cast<float>(style.boxHeight), measure);
}

// The caller owns the returned surface.
SDL_Surface* TextPainter::Render(const FittedText& fitted, const TextStyle& style) {
    if (fitted.text.empty() || fitted.pixels <= 0) return nullptr;
    return RenderAt(fitted.text, style, fitted.pixels);
}

float TextPainter::LineWidth(std::string_view line, const TextStyle& style, CjkVariant variant, int pixels) {
    const GlyphCheck has = Coverage(variant, style.bold);
    const int outline = OutlineOf(style, pixels);
    int width = 0;
    for (const TextLine& source : SplitText(line))
        for (const TextRun& run : source.runs)
            for (const TextRun& piece : SplitByFace(run, has)) {
                TTF_Font* font = fonts.Open(piece.script, variant, style.bold, pixels, 0);
                int w = 0, h = 0;
                // Each piece carries its own outline on both sides: at 42 pixels the outline is 3,
                // so each piece is 6 wider. Pieces without a usable font add nothing, just as
                // RenderAt skips them.
                if (font && TTF_SizeUTF8(font, piece.utf8.c_str(), &w, &h) == 0) width += w + 2 * outline;
            }
    return static_cast<float>(width);
}

// As tall as the line's picture is drawn: the Latin line spacing at least, and more where a script's letters reach
// higher or lower (Arabic, Tamil, Devanagari...). The sizes the shaper gives are those of the pictures it draws.
float TextPainter::LineHeight(std::string_view line, const TextStyle& style, CjkVariant variant, int pixels) {
    const GlyphCheck has = Coverage(variant, style.bold);
    const int outline = OutlineOf(style, pixels);
    int ascent = 0, descent = 0;
    for (const TextLine& source : SplitText(line))
        for (const TextRun& run : source.runs)
            for (const TextRun& piece : SplitByFace(run, has)) {
                TTF_Font* font = fonts.Open(piece.script, variant, style.bold, pixels, 0);
                int w = 0, h = 0;
                if (!font || TTF_SizeUTF8(font, piece.utf8.c_str(), &w, &h) != 0) continue;
                const int pieceAscent = TTF_FontAscent(font) + outline;
                // The outlined font gives the real height of the piece; without an outline, h
                // keeps the plain font's value.
                if (TTF_Font* thick =
                        outline ? fonts.Open(piece.script, variant, style.bold, pixels, outline) : nullptr)
                    TTF_SizeUTF8(thick, piece.utf8.c_str(), &w, &h);
                ascent = std::max(ascent, pieceAscent);
                // With a height of 50 and an ascent of 40 including the outline, 10 pixels lie
                // below the baseline.
                descent = std::max(descent, h - pieceAscent);
            }
    return static_cast<float>(std::max(LineSkip(variant, style.bold, pixels, outline), ascent + descent));
}

// Falls back to the size in pixels when the Latin font cannot be opened.
int TextPainter::LineSkip(CjkVariant variant, bool bold, int pixels, int outline) {
    TTF_Font* latin = fonts.Open(Script::Latin, variant, bold, pixels, 0);
    return (latin ? TTF_FontLineSkip(latin) : pixels) + 2 * outline;
}

// Uses the same coverage check as the drawing, so the answer matches the faces that text would be
// drawn with.
std::u32string TextPainter::Uncovered(const std::string& utf8, bool bold) {
    return UncoveredCharacters(utf8, Coverage(CjkVariantOf(utf8, cjkFallback), bold));
}

// The returned check keeps `this`, so it must not outlive the painter.
GlyphCheck TextPainter::Coverage(CjkVariant variant, bool bold) {
    return [this, variant, bold](Script face, char32_t c) { return fonts.Has(face, variant, bold, c); };
}

// Works in two passes, because the picture's size is known only after every piece has been
// rendered. The first renders the pieces and measures the lines; the second places and frees them.
SDL_Surface* TextPainter::RenderAt(const std::string& utf8, const TextStyle& style, int pixels) {
    const CjkVariant variant = CjkVariantOf(utf8, cjkFallback);
    const int outline = OutlineOf(style, pixels);
    const SDL_Color fillColor = ToSdl(style.color), outlineColor = ToSdl(style.outline);
    const int lineSkip = LineSkip(variant, style.bold, pixels, outline);

    const GlyphCheck has = Coverage(variant, style.bold);
    std::vector<Line> lines;
    for (const TextLine& source : SplitText(utf8)) {
        Line& line = lines.emplace_back();
        std::vector<TextRun> pieces;
        for (const TextRun& run : source.runs)
            for (TextRun& piece : SplitByFace(run, has)) pieces.push_back(std::move(piece));
        for (const TextRun& run : pieces) {
            TTF_Font* font = fonts.Open(run.script, variant, style.bold, pixels, 0);
            SDL_Surface* fill = font ? TTF_RenderUTF8_Blended(font, run.utf8.c_str(), fillColor) : nullptr;
            if (!fill) continue;
            // The outline pushes the letters down by its thickness, so the baseline moves with
            // them.
            const int ascent = TTF_FontAscent(font) + outline;
            SDL_Surface* piece = fill;
            // The outline is the same text drawn thicker behind the letters.
            if (TTF_Font* thick = outline ? fonts.Open(run.script, variant, style.bold, pixels, outline) : nullptr) {
                if (SDL_Surface* back = TTF_RenderUTF8_Blended(thick, run.utf8.c_str(), outlineColor)) {
                    // The thicker text reaches `outline` pixels further on each side, so this
                    // offset centres the letters on it.
                    SDL_Rect at{outline, outline, fill->w, fill->h};
                    SDL_BlitSurface(fill, nullptr, back, &at);
                    SDL_FreeSurface(fill);
                    piece = back;
                }
            }
            line.pieces.push_back({piece, ascent});
            line.width += piece->w;
            line.ascent = std::max(line.ascent, ascent);
            line.descent = std::max(line.descent, piece->h - ascent);
        }
    }

    int width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        // A line without pieces, such as a blank one, still takes the full line spacing.
        height += std::max(lineSkip, line.ascent + line.descent);
    }
    // No visible text came out; pieces of zero width may still exist and need freeing.
    if (width == 0) {
        for (Line& line : lines)
            for (Piece& p : line.pieces) SDL_FreeSurface(p.surface);
        return nullptr;
    }
    SDL_Surface* picture = NewPicture(width, height);
    int top = 0;
    for (Line& line : lines) {
        const int lineHeight = std::max(lineSkip, line.ascent + line.descent);
        // Spare height is split above and below. With a spacing of 60, ascent 40 and descent 10,
        // the baseline lies 5 + 40 = 45 below the line's top.
        const int baseline = top + (lineHeight - line.ascent - line.descent) / 2 + line.ascent;
        // For a line of 120 in a picture of 200, x is 0 on the left, 80 on the right and 40
        // centred.
        int x = style.alignment < 0 ? 0 : style.alignment > 0 ? width - line.width : (width - line.width) / 2;
        for (Piece& p : line.pieces) {
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);  // pieces sit side by side: copy, never darken
            SDL_Rect at{x, baseline - p.ascent, p.surface->w, p.surface->h};
            // The loop runs on even without a picture, since the pieces must still be freed.
            if (picture) SDL_BlitSurface(p.surface, nullptr, picture, &at);
            x += p.surface->w;
            SDL_FreeSurface(p.surface);
        }
        top += lineHeight;
    }
    return picture;
}

}  // namespace Engine::Sdl
