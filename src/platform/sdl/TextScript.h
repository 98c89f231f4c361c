#pragma once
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

// Kana or Hangul anywhere settles the regional form; otherwise `fallback` does.
CjkVariant CjkVariantOf(std::string_view utf8, CjkVariant fallback);
// Chinese characters take the regional form of the texts' language (a tag such as "ja" or "zh-tw").
CjkVariant CjkVariantForLanguage(std::string_view tag);

// The four-letter script tag the shaper expects ("Latn", "Arab", ...).
const char* ScriptTag(Script script);

}  // namespace Engine::Sdl
