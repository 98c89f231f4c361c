/*
 * Turns a script, a CJK variant and a weight into an open SDL_ttf font at a wanted size and
 * outline. A request is first resolved to a file and face index through fontconfig, against a
 * configuration of font folders alone and then, if the family is not there, the system's whole
 * one; the answer is kept in `faces`. Open fonts are kept in `fonts` and shared, so a pointer from
 * Open changes size and outline with a later Open of the same file, face and script.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include "platform/Log.h"

namespace Engine::Sdl {
namespace {

// Which glyphs a face has does not depend on size; coverage is asked of the face opened at this one.
constexpr int kCoveragePixels = 16;

// The variant counts for CJK alone, whose case breaks out to the second switch. Lookup compares
// these names with the family fontconfig reports, so they have to be spelled in full.
std::string FamilyOf(Script script, CjkVariant variant) {
    switch (script) {
        case Script::Latin:
        case Script::Cyrillic:
            return "Noto Sans";
        case Script::Arabic:
            return "Noto Sans Arabic";
        case Script::Devanagari:
            return "Noto Sans Devanagari";
        case Script::Bengali:
            return "Noto Sans Bengali";
        case Script::Tamil:
            return "Noto Sans Tamil";
        case Script::Thai:
            return "Noto Sans Thai";
        case Script::Cjk:
            break;
    }
    switch (variant) {
        case CjkVariant::SimplifiedChinese:
            return "Noto Sans CJK SC";
        case CjkVariant::TraditionalChinese:
            return "Noto Sans CJK TC";
        case CjkVariant::Japanese:
            return "Noto Sans CJK JP";
        case CjkVariant::Korean:
            return "Noto Sans CJK KR";
    }
    return "Noto Sans";
}

// The language fontconfig should cover when the wanted family is missing.
const char* LanguageOf(Script script, CjkVariant variant) {
    switch (script) {
        case Script::Latin:
            return "en";
        case Script::Cyrillic:
            return "ru";
        case Script::Arabic:
            return "ar";
        case Script::Devanagari:
            return "hi";
        case Script::Bengali:
            return "bn";
        case Script::Tamil:
            return "ta";
        case Script::Thai:
            return "th";
        case Script::Cjk:
            break;
    }
    switch (variant) {
        case CjkVariant::SimplifiedChinese:
            return "zh-cn";
        case CjkVariant::TraditionalChinese:
            return "zh-tw";
        case CjkVariant::Japanese:
            return "ja";
        case CjkVariant::Korean:
            return "ko";
    }
    return "en";
}

// Asks fontconfig for the closest face, which may be of another family than the one wanted, so
// callers compare the returned `family` themselves. When nothing is found, the strings stay empty
// and the index 0.
FontFace Match(FcConfig* config, const std::string& family, const char* language, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects a pattern that both substitutions have completed, so they come first.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FontFace face;
    FcChar8* text = nullptr;
    // The text fontconfig hands back belongs to `found`; it is copied into the face before the
    // pattern is destroyed.
    if (found && FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch)
        face.file = reinterpret_cast<char*>(text);
    if (found && FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch)
        face.family = reinterpret_cast<char*>(text);
    if (found) FcPatternGetInteger(found, FC_INDEX, 0, &face.index);
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(pattern);
    return face;
}

// The system's font folders and caches with none of its configuration's rule files: reading those (a hundred files
// of XML) costs more than the rest of a start, and a family asked for by its full name needs none of their rules.
FcConfig* FoldersOnly() {
    static const char kFolders[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";
    // The caller owns the configuration returned. A failure at either step frees it and gives
    // null, on which Lookup turns to the system's configuration.
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFolders), FcFalse) &&
        FcConfigBuildFonts(config))
        return config;
    if (config) FcConfigDestroy(config);
    return nullptr;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, open] : fonts) TTF_CloseFont(open.font);
    if (folders) FcConfigDestroy(folders);
    if (system) FcConfigDestroy(system);
}

FontFace FontLibrary::Lookup(const std::string& family, const char* language, bool bold) {
    // The attempt is recorded apart from its result, so a configuration that could not be built is
    // not tried again at each lookup.
    if (!foldersTried) {
        foldersTried = true;
        folders = FoldersOnly();
    }
    if (folders) {
        FontFace face = Match(folders, family, language, bold);
        // A match comes back even for an absent family, so only an equal name, whatever its case,
        // counts as found: asking for "Noto Sans Thai" and getting "Noto Sans" goes on to the
        // system's configuration.
        if (strcasecmp(face.family.c_str(), family.c_str()) == 0) return face;
    }
    return LookupInSystemConfiguration(family, language, bold);
}

FontFace FontLibrary::LookupInSystemConfiguration(const std::string& family, const char* language, bool bold) {
    if (!system) system = FcInitLoadConfigAndFonts();
    return Match(system, family, language, bold);
}

const FontFace& FontLibrary::FaceFor(Script script, CjkVariant variant, bool bold) {
    // Other scripts ignore the variant, so it is set to one fixed value for them: Latin asked for
    // with Japanese and then with Korean shares one entry and one lookup.
    const FaceKey key{script, script == Script::Cjk ? variant : CjkVariant::SimplifiedChinese, bold};
    if (const auto found = faces.find(key); found != faces.end()) return found->second;
    const std::string family = FamilyOf(script, variant);
    FontFace face = Lookup(family, LanguageOf(script, variant), bold);
    if (strcasecmp(face.family.c_str(), family.c_str()) != 0)
        Log::Warning("font " + family + " is not installed (install fonts-noto-core and fonts-noto-cjk); using " +
                     (face.file.empty() ? std::string("nothing") : face.family + " from " + face.file));
    // A std::map never moves its elements, so the reference stays valid while later faces are
    // added.
    return faces.emplace(key, std::move(face)).first->second;
}

TTF_Font* FontLibrary::Open(Script script, CjkVariant variant, bool bold, int pixels, int outline) {
    const FontFace& face = FaceFor(script, variant, bold);
    if (face.file.empty()) return nullptr;
    // The script is in the key because its name and direction are set once, at opening: two
    // scripts that resolve to the same file each get their own font. Weight needs no place, as it
    // has already decided the file and index.
    const FontKey key{face.file, face.index, script};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
        if (!font) {
            Log::Error("text: cannot open " + face.file + ": " + TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontScriptName(font, ScriptTag(script));
        TTF_SetFontDirection(font, script == Script::Arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        found = fonts.emplace(key, OpenFont{font, pixels, 0}).first;
    }
    OpenFont& open = found->second;
    // A new size drops the glyphs the font has cached, so it is set only when it differs. If that
    // fails, the old size stays recorded and the last line returns null instead of a font of the
    // wrong size.
    if (open.pixels != pixels && TTF_SetFontSize(open.font, pixels) == 0) open.pixels = pixels;
    if (open.outline != outline) {
        TTF_SetFontOutline(open.font, outline);
        open.outline = outline;
    }
    return open.pixels == pixels ? open.font : nullptr;
}

bool FontLibrary::Has(Script script, CjkVariant variant, bool bold, char32_t c) {
    // Whether a face has a glyph does not hang on its size: a face already open is asked at the size it is set to,
    // since setting another size would drop the glyphs it holds for the text being drawn.
    const FontFace& face = FaceFor(script, variant, bold);
    // With no file for the face nothing is found here and Open gives null, so the answer is false.
    const auto open = fonts.find(FontKey{face.file, face.index, script});
    TTF_Font* font = open != fonts.end() ? open->second.font : Open(script, variant, bold, kCoveragePixels, 0);
    return font && TTF_GlyphIsProvided32(font, c) != 0;
}

}  // namespace Engine::Sdl
