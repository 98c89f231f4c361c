#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ColorByte.h"

namespace Engine::Sdl {
namespace {

SDL_Color ToSdl(Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), 255}; }

struct Piece {
    SDL_Surface* surface;
    int ascent;  // from the top of the picture to the baseline
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
};

// The rows of a drawn piece that hold ink, [first, end); the whole picture when its pixels are not in the form the
// shaper draws in.
std::pair<int, int> InkRows(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(s) != 0) return {0, s->h};
    int first = s->h, end = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        if (std::any_of(row, row + s->w, [](std::uint32_t argb) { return (argb >> 24) != 0; }))
            first = std::min(first, y), end = y + 1;
    }
    SDL_UnlockSurface(s);
    return {first, end};
}

// A line whose font heights pass the Latin line spacing (Arabic's faces leave room for stacked marks it rarely
// draws) is as tall as its ink: the empty rows above and below would only make its size smaller in a tight box.
void FitToInk(Line& line) {
    int above = 0, below = 0;
    bool inked = false;
    for (const Piece& p : line.pieces) {
        const auto [first, end] = InkRows(p.surface);
        if (end <= first) continue;
        above = inked ? std::max(above, p.ascent - first) : p.ascent - first;
        below = inked ? std::max(below, end - p.ascent) : end - p.ascent;
        inked = true;
    }
    if (inked) line.ascent = above, line.descent = below;
}

// How thick a text's outline is drawn at a size.
int OutlineOf(const TextStyle& style, int pixels) { return style.outline.a > 0 ? std::max(1, pixels / 14) : 0; }

SDL_Surface* NewPicture(int width, int height) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

}  // namespace

FittedText TextPainter::Fit(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty() || style.pixels <= 0) return {utf8, style.pixels};
    const CjkVariant variant = CjkVariantOf(utf8, cjkFallback);
    const TextMeasure measure{
        [&](std::string_view line, int pixels) { return LineWidth(line, style, variant, pixels); },
        [&](std::string_view line, int pixels) { return LineHeight(line, style, variant, pixels); }};
    return FitText(utf8, style.pixels, style.minimumPixels, static_cast<float>(style.boxWidth),
                   static_cast<float>(style.boxHeight), measure);
}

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
                if (font && TTF_SizeUTF8(font, piece.utf8.c_str(), &w, &h) == 0) width += w + 2 * outline;
            }
    return static_cast<float>(width);
}

// As tall as the line's picture is drawn: the Latin line spacing at least, and more where a script's letters reach
// higher or lower (Arabic, Thai...). The sizes the shaper gives are those of the pictures it draws.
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
                if (TTF_Font* thick =
                        outline ? fonts.Open(piece.script, variant, style.bold, pixels, outline) : nullptr)
                    TTF_SizeUTF8(thick, piece.utf8.c_str(), &w, &h);
                ascent = std::max(ascent, pieceAscent);
                descent = std::max(descent, h - pieceAscent);
            }
    const int lineSkip = LineSkip(variant, style.bold, pixels, outline);
    if (ascent + descent <= lineSkip) return static_cast<float>(lineSkip);
    // Taller faces: the line is as tall as its ink, which only drawing it tells.
    SDL_Surface* drawn = RenderIn(std::string(line), style, pixels, variant);
    const int height = drawn ? drawn->h : ascent + descent;
    SDL_FreeSurface(drawn);
    return static_cast<float>(height);
}

int TextPainter::LineSkip(CjkVariant variant, bool bold, int pixels, int outline) {
    TTF_Font* latin = fonts.Open(Script::Latin, variant, bold, pixels, 0);
    return (latin ? TTF_FontLineSkip(latin) : pixels) + 2 * outline;
}

std::u32string TextPainter::Uncovered(const std::string& utf8, bool bold) {
    return UncoveredCharacters(utf8, Coverage(CjkVariantOf(utf8, cjkFallback), bold));
}

GlyphCheck TextPainter::Coverage(CjkVariant variant, bool bold) {
    return [this, variant, bold](Script face, char32_t c) { return fonts.Has(face, variant, bold, c); };
}

SDL_Surface* TextPainter::RenderAt(const std::string& utf8, const TextStyle& style, int pixels) {
    return RenderIn(utf8, style, pixels, CjkVariantOf(utf8, cjkFallback));
}

SDL_Surface* TextPainter::RenderIn(const std::string& utf8, const TextStyle& style, int pixels, CjkVariant variant) {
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
            const int ascent = TTF_FontAscent(font) + outline;
            SDL_Surface* piece = fill;
            // The outline is the same text drawn thicker behind the letters.
            if (TTF_Font* thick = outline ? fonts.Open(run.script, variant, style.bold, pixels, outline) : nullptr) {
                if (SDL_Surface* back = TTF_RenderUTF8_Blended(thick, run.utf8.c_str(), outlineColor)) {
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
        if (line.ascent + line.descent > lineSkip) FitToInk(line);
    }

    int width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += std::max(lineSkip, line.ascent + line.descent);
    }
    if (width == 0) {
        for (Line& line : lines)
            for (Piece& p : line.pieces) SDL_FreeSurface(p.surface);
        return nullptr;
    }
    SDL_Surface* picture = NewPicture(width, height);
    int top = 0;
    for (Line& line : lines) {
        const int lineHeight = std::max(lineSkip, line.ascent + line.descent);
        const int baseline = top + (lineHeight - line.ascent - line.descent) / 2 + line.ascent;
        int x = style.alignment < 0 ? 0 : style.alignment > 0 ? width - line.width : (width - line.width) / 2;
        for (Piece& p : line.pieces) {
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);  // pieces sit side by side: copy, never darken
            // Only the rows inside the line's own band: the empty rows of a piece fitted to its ink would be copied
            // over the neighbouring line's letters.
            const int from = std::max(0, top - (baseline - p.ascent));
            const int to = std::min(p.surface->h, top + lineHeight - (baseline - p.ascent));
            SDL_Rect part{0, from, p.surface->w, to - from};
            SDL_Rect at{x, baseline - p.ascent + from, p.surface->w, to - from};
            if (picture && to > from) SDL_BlitSurface(p.surface, &part, picture, &at);
            x += p.surface->w;
            SDL_FreeSurface(p.surface);
        }
        top += lineHeight;
    }
    return picture;
}

}  // namespace Engine::Sdl
