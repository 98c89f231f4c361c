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

// Finds the Noto family of each script through fontconfig and opens each face once, set to the size asked each
// time: a face opened anew for every size a text shrinks to would hold its tables once per size. Nothing is read
// before the first text is drawn.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a script; a missing family is logged once and replaced by fontconfig's nearest match.
    const FontFace& FaceFor(Script script, CjkVariant variant, bool bold);
    // The open font of the face, set to `pixels` height and an outline `outline` pixels thick (0: none) until the
    // next call. Null when unusable.
    TTF_Font* Open(Script script, CjkVariant variant, bool bold, int pixels, int outline);

    // Whether the face for a script has a glyph for the character.
    bool Has(Script script, CjkVariant variant, bool bold, char32_t c);

    // The installed face of a family: looked for in the system's font folders alone, and when it is not there,
    // fontconfig's nearest match under the system's whole configuration, read then.
    FontFace Lookup(const std::string& family, const char* language, bool bold);
    // The face the system's whole configuration matches to the family.
    FontFace LookupInSystemConfiguration(const std::string& family, const char* language, bool bold);

private:
    using FaceKey = std::tuple<Script, CjkVariant, bool>;
    using FontKey = std::tuple<std::string, int, Script>;  // file, face, script
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixels = 0, outline = 0;
    };
    FcConfig* folders = nullptr;
    bool foldersTried = false;
    FcConfig* system = nullptr;  // read only for a family the folders do not hold
    std::map<FaceKey, FontFace> faces;
    std::map<FontKey, OpenFont> fonts;
};

}  // namespace Engine::Sdl
