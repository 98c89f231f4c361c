#include "platform/sdl/TextScript.h"

#include <algorithm>
#include <optional>

namespace Engine::Sdl {
namespace {

struct CodePoint {
    char32_t value;
    size_t begin, end;  // byte range in the text
};

// Decodes UTF-8; a malformed byte stands for itself so nothing is lost.
std::vector<CodePoint> Decode(std::string_view s) {
    std::vector<CodePoint> out;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 1;
        if (i + length > s.size()) break;
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({value, i, i + length});
        i += length;
    }
    return out;
}

bool In(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

bool IsKana(char32_t c) { return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F); }
bool IsHangul(char32_t c) { return In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF); }

// The script a character belongs to; none for digits, spaces, punctuation and marks, which take their neighbours'.
std::optional<Script> ScriptOf(char32_t c) {
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0xC0, 0x24F) || In(c, 0x370, 0x3FF) || In(c, 0x1E00, 0x1EFF))
        return Script::Latin;
    if (In(c, 0x400, 0x52F)) return Script::Cyrillic;
    if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (In(c, 0x900, 0x97F) || In(c, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(c, 0x980, 0x9FF)) return Script::Bengali;
    if (In(c, 0xB80, 0xBFF)) return Script::Tamil;
    if (In(c, 0xE00, 0xE7F)) return Script::Thai;
    if (IsKana(c) || IsHangul(c) || In(c, 0x3000, 0x303F) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
        In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFF65) || In(c, 0x20000, 0x2FFFF))
        return Script::Cjk;
    return std::nullopt;
}

bool IsDigit(char32_t c) { return In(c, '0', '9'); }

TextLine SplitLine(std::string_view line) {
    const auto points = Decode(line);
    bool hasArabic = false;
    for (const auto& p : points) hasArabic = hasArabic || ScriptOf(p.value) == Script::Arabic;
    // The first letter sets the reading direction; digits are no letters.
    const auto firstLetter =
        std::find_if(points.begin(), points.end(), [](const CodePoint& p) { return ScriptOf(p.value).has_value(); });
    const bool paragraphRightToLeft = firstLetter != points.end() && ScriptOf(firstLetter->value) == Script::Arabic;

    struct Logical {
        size_t begin, end;
        Script script;
    };
    std::vector<Logical> runs;
    std::optional<size_t> pendingStart;  // neutrals not yet given to a run
    for (const auto& p : points) {
        std::optional<Script> s = ScriptOf(p.value);
        if (!s && hasArabic && IsDigit(p.value)) s = Script::Latin;  // numbers read left to right
        if (!s) {
            if (!pendingStart) pendingStart = p.begin;
            continue;
        }
        if (!runs.empty() && runs.back().script == *s) {
            runs.back().end = p.end;
        } else if (runs.empty()) {
            runs.push_back({pendingStart.value_or(p.begin), p.end, *s});
        } else {
            // Spaces and punctuation between two directions read in the paragraph's: in right-to-left text they
            // stay with the Arabic side, so "25 مرة" keeps its space between the number and the word.
            const bool toNext = (*s == Script::Arabic) == paragraphRightToLeft;
            const bool previousKeeps = (runs.back().script == Script::Arabic) == paragraphRightToLeft;
            const size_t start = pendingStart && (toNext && !previousKeeps) ? *pendingStart : p.begin;
            if (pendingStart && start == p.begin) runs.back().end = p.begin;
            runs.push_back({start, p.end, *s});
        }
        pendingStart.reset();
    }
    if (runs.empty() && pendingStart) runs.push_back({*pendingStart, line.size(), Script::Latin});
    if (!runs.empty()) runs.back().end = line.size();

    TextLine out;
    for (const auto& r : runs)
        out.runs.push_back({std::string(line.substr(r.begin, r.end - r.begin)), r.script, r.script == Script::Arabic});
    if (paragraphRightToLeft) std::reverse(out.runs.begin(), out.runs.end());
    return out;
}

// The first face that has the character: the run's own, then the Latin one, then the CJK one.
std::optional<Script> FaceWith(char32_t c, Script own, const GlyphCheck& has) {
    for (const Script face : {own, Script::Latin, Script::Cjk})
        if (has(face, c)) return face;
    return std::nullopt;
}

bool Drawn(char32_t c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

std::vector<TextLine> SplitText(std::string_view utf8) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        lines.push_back(
            SplitLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

std::vector<TextRun> SplitByFace(const TextRun& run, const GlyphCheck& has) {
    std::vector<TextRun> pieces;
    for (const auto& p : Decode(run.utf8)) {
        const Script face = Drawn(p.value) ? FaceWith(p.value, run.script, has).value_or(run.script) : run.script;
        const std::string_view character = std::string_view(run.utf8).substr(p.begin, p.end - p.begin);
        if (!pieces.empty() && pieces.back().script == face)
            pieces.back().utf8 += character;
        else
            pieces.push_back({std::string(character), face, face == Script::Arabic});
    }
    if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

std::u32string UncoveredCharacters(std::string_view utf8, const GlyphCheck& has) {
    std::u32string missing;
    for (const TextLine& line : SplitText(utf8))
        for (const TextRun& run : line.runs)
            for (const auto& p : Decode(run.utf8))
                if (Drawn(p.value) && !FaceWith(p.value, run.script, has) &&
                    missing.find(p.value) == std::u32string::npos)
                    missing += p.value;
    return missing;
}

CjkVariant CjkVariantForLanguage(std::string_view tag) {
    if (tag == "ja") return CjkVariant::Japanese;
    if (tag == "ko") return CjkVariant::Korean;
    if (tag == "zh-tw") return CjkVariant::TraditionalChinese;
    return CjkVariant::SimplifiedChinese;
}

CjkVariant CjkVariantOf(std::string_view utf8, CjkVariant fallback) {
    for (const auto& p : Decode(utf8)) {
        if (IsKana(p.value)) return CjkVariant::Japanese;
        if (IsHangul(p.value)) return CjkVariant::Korean;
    }
    return fallback;
}

const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Devanagari:
            return "Deva";
        case Script::Bengali:
            return "Beng";
        case Script::Tamil:
            return "Taml";
        case Script::Thai:
            return "Thai";
        case Script::Cjk:
            return "Hani";
    }
    return "Latn";
}

}  // namespace Engine::Sdl
