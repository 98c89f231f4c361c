#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Graphics.h"
#include "platform/sdl/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {
class Resources;
}

namespace Engine::Sdl {

struct DrawTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of this texture, which may be a shrunk copy of the picture
    bool opaque = false;
    int solidInset = -1;  // every texel at least this far in from the edges is opaque; -1 when none is known
    int pixels = 0;       // a text's: the font size its fit drew it at
    int turns = 1;        // equal turns in a full circle that take the picture onto itself
};

// The renderer's textures: pictures by name with shrunk copies for small drawing, and rendered texts by look.
class Textures {
public:
    Textures(SDL_Renderer* renderer, Resources& resources);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The picture prepared for drawing at about `width` x `height` pixels; none when the picture is missing.
    DrawTexture Picture(const Sprite& sprite, float width, float height);
    // Whether every pixel of the picture is fully opaque.
    bool Opaque(const Sprite& sprite);
    // The one colour of a picture that is that colour all over (which draws as a filled box); none otherwise.
    // Both are answered from what the art step measured, with nothing decoded; a picture it did not measure is
    // decoded once to learn them.
    std::optional<Color> Plain(const Sprite& sprite);
    // The text drawn in `style`, kept while it is shown; none for empty text.
    DrawTexture Text(const std::string& utf8, const TextStyle& style);
    // The part `src` of a prepared texture scaled once to exactly `width` x `height` pixels and tinted by `tint`
    // (0xAARRGGBB), for a drawing whose size and tint come back (a still one, a pulse's steps); none the first
    // time a look is asked for, or when the renderer scales and tints for free (the caller then lets it do it).
    DrawTexture Sized(const DrawTexture& from, const SDL_Rect& src, int width, int height, uint32_t tint);
    // The part `src` of a prepared texture scaled to `width` x `height`, tinted by `tint` and turned clockwise by
    // `clockwise` degrees about its centre, as an upright square picture of `side` pixels centred where the
    // drawing's centre is; made once for each turn, for a look (size and tint) that was also drawn the frame
    // before, and kept while it is drawn. None otherwise, or when the renderer turns for free.
    DrawTexture Turned(const DrawTexture& from, const SDL_Rect& src, int width, int height, uint32_t tint,
                       double clockwise, int side);
    // Forgets texts and sized copies that have not been shown for a while (call once a frame).
    void EndFrame();

    TextPainter& painter() { return textPainter; }
    // The software renderer, which scales and blends every pixel of every drawing on the processor.
    bool scalesOnProcessor() const { return onProcessor; }
    // How many sized copies are made and kept, and how many turned ones.
    size_t sizedCopies() const;
    size_t turnedCopies() const { return turned.size(); }

private:
    struct TextEntry {
        DrawTexture picture;
        unsigned long lastUsed = 0;
    };
    // A picture and its halved copies: level k is the picture halved k times. Levels are halved as drawing first
    // asks for a smaller size and uploaded only once drawn, so memory holds the sizes shown; `rest` keeps the
    // pixels of the smallest level halved so far until no smaller one can follow.
    struct PictureLevels {
        std::vector<DrawTexture> levels;  // a level not drawn yet has its size but no texture
        SDL_Surface* rest = nullptr;
        bool opaque = false;
        std::optional<Color> plain;
        bool loaded = false;
        bool measured = false;  // known from the art step: levels are sized, not decoded, until drawn
        bool halving = true;    // whether a smaller level may still follow (a measured picture)
        int halvings = 0;       // how many halved copies are saved beside the picture (HalvedPictureName)
        int turns = 1;
    };
    // A sized copy: its source texture, the part of it, the size drawn and the tint.
    using SizedKey = std::tuple<SDL_Texture*, int, int, int, int, int, int, uint32_t>;
    struct SizedEntry {
        SDL_Texture* texture = nullptr;
        unsigned long lastUsed = 0;
    };
    PictureLevels& Loaded(const Sprite& sprite);
    PictureLevels& Levels(const Sprite& sprite, float width, float height);
    SDL_Surface* DecodeLevel(const std::string& name, const PictureLevels& picture, size_t level);
    void UploadLevel(const std::string& name, PictureLevels& picture, size_t level);
    SDL_Texture* MakeSized(SDL_Texture* from, const SDL_Rect& src, int width, int height, uint32_t tint,
                           double clockwise = 0, int side = 0);
    void ForgetSizedOf(SDL_Texture* source);

    SDL_Renderer* renderer;
    Resources& resources;
    FontLibrary fonts;
    TextPainter textPainter{fonts};
    std::map<std::string, PictureLevels> pictures;
    std::unordered_map<std::string, TextEntry> texts;
    std::map<SizedKey, SizedEntry> sized;
    std::vector<SizedKey> madeNow, madeBefore;  // copies first made this frame and the frame before
    // Turned copies: the look (as a sized copy's key) with the turn in millidegrees.
    using TurnedKey = std::tuple<SizedKey, long>;
    std::map<TurnedKey, SizedEntry> turned;
    std::set<SizedKey> looksNow, looksBefore;  // looks asked for turned this frame and the frame before
    bool onProcessor = false;                  // the software renderer, which scales every pixel of every drawing
    unsigned long frame = 0;
};

}  // namespace Engine::Sdl
