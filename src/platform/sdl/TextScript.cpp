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

bool IsIsolateStart(char32_t c) { return In(c, 0x2066, 0x2068); }
constexpr char32_t kPopIsolate = 0x2069;

// A character, or a whole isolate (U+2066 left-to-right, U+2067 right-to-left, U+2068 first strong, up to its
// U+2069): to the text around it an isolate is one neutral piece, laid out inside by its own direction.
struct Token {
    std::string_view utf8;         // the character, or the isolate's content without its marks
    std::optional<Script> script;  // for a character: none for neutrals
    bool isolate = false;
    char32_t opener = 0;  // which isolate
};

std::vector<Token> Tokens(std::string_view line, bool hasArabic) {
    const auto points = Decode(line);
    std::vector<Token> tokens;
    for (size_t i = 0; i < points.size(); ++i) {
        const CodePoint& p = points[i];
        if (p.value == kPopIsolate) continue;  // a mark without its opener is not drawn
        if (IsIsolateStart(p.value)) {
            size_t depth = 1, close = i + 1;
            for (; close < points.size(); ++close) {
                if (IsIsolateStart(points[close].value)) ++depth;
                if (points[close].value == kPopIsolate && --depth == 0) break;
            }
            const size_t contentEnd = close < points.size() ? points[close].begin : line.size();
            tokens.push_back({line.substr(p.end, contentEnd - p.end), std::nullopt, true, p.value});
            i = close;
            continue;
        }
        std::optional<Script> s = ScriptOf(p.value);
        if (!s && hasArabic && IsDigit(p.value)) s = Script::Latin;  // numbers read left to right
        tokens.push_back({line.substr(p.begin, p.end - p.begin), s});
    }
    return tokens;
}

// The direction of the first letter outside isolates; digits are no letters.
std::optional<bool> FirstStrongRightToLeft(std::string_view text) {
    for (const Token& t : Tokens(text, false))
        if (t.script) return *t.script == Script::Arabic;
    return std::nullopt;
}

bool IsRightToLeft(Script s) { return s == Script::Arabic; }

TextLine SplitLine(std::string_view line, std::optional<bool> forcedRightToLeft = std::nullopt) {
    bool hasArabic = false;
    for (const auto& p : Decode(line)) hasArabic = hasArabic || ScriptOf(p.value) == Script::Arabic;
    const std::vector<Token> tokens = Tokens(line, hasArabic);
    const bool paragraphRightToLeft = forcedRightToLeft.value_or(FirstStrongRightToLeft(line).value_or(false));

    // Runs in reading order; an isolate is a unit of its own, already in display order inside.
    struct Unit {
        std::string utf8;
        Script script;
        bool rightToLeft;
        std::vector<TextRun> isolated;
        bool isolate = false;
    };
    std::vector<Unit> units;
    std::string pending;  // neutrals not yet given to a unit
    const auto neutralUnit = [&](bool rightToLeft) {
        units.push_back({std::move(pending), rightToLeft ? Script::Arabic : Script::Latin, rightToLeft, {}});
        pending.clear();
    };
    // Neutrals between two directions read in the paragraph's: in right-to-left text they stay with the Arabic
    // side, so "25 مرة" keeps its space between the number and the word. They go to what follows only when that
    // reads in the paragraph's direction and what precedes does not.
    const auto settlePending = [&](bool nextRightToLeft) {
        if (pending.empty() || units.empty()) return;
        if (units.back().isolate) {
            // Nothing joins an isolate: neutrals after one read with what follows when they can.
            const bool reads = units.back().rightToLeft == nextRightToLeft ? nextRightToLeft : paragraphRightToLeft;
            if (reads != nextRightToLeft) neutralUnit(reads);
            return;
        }
        const bool toNext = nextRightToLeft == paragraphRightToLeft && units.back().rightToLeft != paragraphRightToLeft;
        if (!toNext) units.back().utf8 += pending, pending.clear();
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.isolate) {
            // To its neighbours an isolate is a neutral: it reads in their direction when both agree.
            const bool before = units.empty() ? paragraphRightToLeft : units.back().rightToLeft;
            bool after = paragraphRightToLeft;
            for (size_t k = i + 1; k < tokens.size(); ++k)
                if (tokens[k].script) {
                    after = IsRightToLeft(*tokens[k].script);
                    break;
                }
            const bool placed = before == after ? before : paragraphRightToLeft;
            settlePending(placed);
            if (!pending.empty()) neutralUnit(placed);
            const bool inside = t.opener == 0x2066   ? false
                                : t.opener == 0x2067 ? true
                                                     : FirstStrongRightToLeft(t.utf8).value_or(false);
            units.push_back({"", Script::Latin, placed, SplitLine(t.utf8, inside).runs, true});
            continue;
        }
        if (!t.script) {
            pending += t.utf8;
            continue;
        }
        const Script s = *t.script;
        const bool continues = !units.empty() && !units.back().isolate && units.back().script == s;
        if (!continues) {
            settlePending(IsRightToLeft(s));
            units.push_back({"", s, IsRightToLeft(s), {}});
        }
        units.back().utf8 += pending;
        units.back().utf8 += t.utf8;
        pending.clear();
    }
    if (!pending.empty()) {
        if (units.empty() || units.back().isolate)
            neutralUnit(units.empty() ? false : units.back().rightToLeft);
        else
            units.back().utf8 += pending;
    }

    // Display order: right-to-left units sit at an odd level, left-to-right ones at the even level above the
    // paragraph's; each stretch at a level or higher is reversed, from the highest level down to 1.
    const auto level = [&](const Unit& u) { return u.rightToLeft ? 1 : paragraphRightToLeft ? 2 : 0; };
    for (int k = 2; k >= 1; --k)
        for (size_t a = 0; a < units.size();) {
            if (level(units[a]) < k) {
                ++a;
                continue;
            }
            size_t b = a;
            while (b < units.size() && level(units[b]) >= k) ++b;
            std::reverse(units.begin() + static_cast<std::ptrdiff_t>(a),
                         units.begin() + static_cast<std::ptrdiff_t>(b));
            a = b;
        }

    TextLine out;
    for (Unit& u : units) {
        if (u.isolate)
            out.runs.insert(out.runs.end(), u.isolated.begin(), u.isolated.end());
        else if (!u.utf8.empty())
            out.runs.push_back({std::move(u.utf8), u.script, IsRightToLeft(u.script)});
    }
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
