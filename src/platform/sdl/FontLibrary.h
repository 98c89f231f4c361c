#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/TextScript.h"

// The libraries' own type names, declared here so users of the font library need neither header.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)
typedef struct _FcConfig FcConfig;  // NOLINT(bugprone-reserved-identifier)

namespace Engine::Sdl {

// A font file and the face inside it (the CJK fonts are collections).
struct FontFace {
    std::string file;
    int index = 0;
    std::string family;
};

// Finds the Noto family of each script through fontconfig and keeps the opened fonts by size.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a script; a missing family is logged once and replaced by fontconfig's nearest match.
    const FontFace& FaceFor(Script script, CjkVariant variant, bool bold);
    // An open font of `pixels` height, drawn with an outline `outline` pixels thick (0: none). Null when unusable.
    TTF_Font* Open(Script script, CjkVariant variant, bool bold, int pixels, int outline);

    // Whether the face for a script has a glyph for the character.
    bool Has(Script script, CjkVariant variant, bool bold, char32_t c);

private:
    using FaceKey = std::tuple<Script, CjkVariant, bool>;
    using FontKey = std::tuple<std::string, int, int, int, Script>;  // file, face, pixels, outline, script
    FcConfig* config;
    std::map<FaceKey, FontFace> faces;
    std::map<FontKey, TTF_Font*> fonts;
};

}  // namespace Engine::Sdl
