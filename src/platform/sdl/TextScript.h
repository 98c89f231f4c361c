#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

// The writing systems the game's languages use; each is drawn in its own Noto family.
enum class Script { Latin, Cyrillic, Arabic, Devanagari, Bengali, Tamil, Thai, Cjk };

// The regional form of Chinese characters, which the CJK fonts draw differently.
enum class CjkVariant { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

// A stretch of one line in one script, in reading order; `rightToLeft` runs are shaped and laid out backwards.
struct TextRun {
    std::string utf8;
    Script script;
    bool rightToLeft;
};

struct TextLine {
    std::vector<TextRun> runs;  // in display order, left to right
};

// Splits text into lines and script runs. Digits, spaces and punctuation join the run they stand in, except that
// digits in right-to-left text keep their left-to-right order.
std::vector<TextLine> SplitText(std::string_view utf8);

// Whether the face of a script has a glyph for a character.
using GlyphCheck = std::function<bool(Script face, char32_t c)>;

// Splits a run where its face lacks a character: each character is drawn from the first face that has it, the
// run's own, then the Latin one (digits and punctuation most script faces lack), then the CJK one (symbols).
// A character no face has stays with the run's own face. The pieces are in display order.
std::vector<TextRun> SplitByFace(const TextRun& run, const GlyphCheck& has);
// The characters of a text that no face tried has, each once, in order; line breaks and controls are not drawn.
std::u32string UncoveredCharacters(std::string_view utf8, const GlyphCheck& has);

// Kana or Hangul anywhere settles the regional form; otherwise `fallback` does.
CjkVariant CjkVariantOf(std::string_view utf8, CjkVariant fallback);
// Chinese characters take the regional form of the texts' language (a tag such as "ja" or "zh-tw").
CjkVariant CjkVariantForLanguage(std::string_view tag);

// The four-letter script tag the shaper expects ("Latn", "Arab", ...).
const char* ScriptTag(Script script);

}  // namespace Engine::Sdl
