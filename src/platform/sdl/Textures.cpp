#include "platform/sdl/Textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ColorByte.h"
#include "platform/PictureHalving.h"
#include "platform/Resources.h"

namespace Engine::Sdl {
namespace {

constexpr unsigned long kTextKeepFrames = 120;

// Whether the copy Halve makes of `picture` still covers a drawing of the given size.
bool HalfFits(const SDL_Surface& picture, float width, float height) {
    const int halfWidth = picture.w / 2, halfHeight = picture.h / 2;
    return static_cast<float>(halfWidth) >= width && static_cast<float>(halfHeight) >= height;
}

ArgbPixels PixelsOf(SDL_Surface* s) { return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch}; }

// Halves a 32-bit ARGB picture as the art step halves the copies it saves.
SDL_Surface* Halve(SDL_Surface* source, bool opaque) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, HalvedSide(source->w), HalvedSide(source->h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    ArgbPixels to = PixelsOf(out);
    HalvePixels(PixelsOf(source), to, opaque);
    return out;
}

// Whether every pixel is fully opaque, and the colour when all pixels are one, in one pass over the picture.
struct Coverage {
    bool opaque = true;
    std::optional<Uint32> plain;
};

Coverage CoverageOf(const SDL_Surface* s) {
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    const Uint32 first = *static_cast<const Uint32*>(s->pixels);
    bool opaque = true, plain = true;
    for (int y = 0; y < s->h && (opaque || plain); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + std::ptrdiff_t{y} * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            opaque = opaque && (row[x] >> 24) == 255;
            plain = plain && row[x] == first;
        }
    }
    return {opaque, plain ? std::optional<Uint32>(first) : std::nullopt};
}

// How far in from the edges every texel is opaque: one past the deepest texel that is not; -1 when that leaves
// nothing.
int SolidInset(const SDL_Surface* s) {
    int deepest = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + std::ptrdiff_t{y} * s->pitch);
        const int fromRowEdge = std::min(y, s->h - 1 - y);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) deepest = std::max(deepest, std::min({x, s->w - 1 - x, fromRowEdge}));
    }
    const int inset = deepest + 1;
    return 2 * inset < std::min(s->w, s->h) ? inset : -1;
}

// The picture's pixels as 32-bit ARGB, halved `times` times.
SDL_Surface* Decode(const std::string& path, size_t times, bool opaque) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    for (size_t i = 0; i < times && pixels; ++i) {
        SDL_Surface* half = Halve(pixels, opaque);
        SDL_FreeSurface(pixels);
        pixels = half;
    }
    return pixels;
}

DrawTexture Upload(SDL_Renderer* renderer, SDL_Surface* surface, bool opaque) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, surface->w, surface->h, opaque};
}

std::string TextKey(const std::string& utf8, const TextStyle& s, CjkVariant variant) {
    const auto byte = [](float v) { return std::to_string(ColorByte(v)); };
    return utf8 + '\x1f' + std::to_string(static_cast<int>(variant)) + ',' + std::to_string(s.pixels) +
           (s.bold ? "b" : "r") + byte(s.color.r) + ',' + byte(s.color.g) + ',' + byte(s.color.b) + ',' +
           byte(s.outline.r) + ',' + byte(s.outline.g) + ',' + byte(s.outline.b) + ',' + byte(s.outline.a) + ',' +
           std::to_string(s.alignment) + ',' + std::to_string(s.boxWidth) + 'x' + std::to_string(s.boxHeight) + ',' +
           std::to_string(s.minimumPixels);
}

// The colour of a 32-bit ARGB pixel.
Color ColorOf(Uint32 p) {
    const auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255.0f; };
    return Color{channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

Textures::Textures(SDL_Renderer* r, Resources& res) : renderer(r), resources(res) {
    SDL_RendererInfo info;
    onProcessor = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                  SDL_RenderTargetSupported(r);
}

Textures::~Textures() {
    for (auto& [name, picture] : pictures) {
        for (auto& level : picture.levels)
            if (level.texture) SDL_DestroyTexture(level.texture);
        SDL_FreeSurface(picture.rest);
    }
    for (auto& [key, entry] : texts) SDL_DestroyTexture(entry.picture.texture);
    for (auto& [key, entry] : sized) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : turned) SDL_DestroyTexture(entry.texture);
}

Textures::PictureLevels& Textures::Loaded(const Sprite& sprite) {
    PictureLevels& picture = pictures[sprite.name];
    if (picture.loaded) return picture;
    picture.loaded = true;
    if (sprite.coverage) {
        // Measured by the art step: nothing is decoded until a size of it is drawn.
        picture.measured = true;
        picture.opaque = sprite.coverage->opaque;
        if (sprite.coverage->plain) picture.plain = ColorOf(*sprite.coverage->plain);
        picture.halvings = sprite.coverage->halvings;
        picture.turns = sprite.coverage->turns;
        picture.levels.push_back({nullptr, sprite.width, sprite.height, picture.opaque});
        return picture;
    }
    picture.rest = Decode(resources.PicturePath(sprite.name), 0, false);
    if (!picture.rest) return picture;
    const Coverage coverage = CoverageOf(picture.rest);
    picture.opaque = coverage.opaque;
    if (coverage.plain) picture.plain = ColorOf(*coverage.plain);
    picture.levels.push_back({nullptr, picture.rest->w, picture.rest->h, picture.opaque});
    return picture;
}

Textures::PictureLevels& Textures::Levels(const Sprite& sprite, float width, float height) {
    PictureLevels& picture = Loaded(sprite);
    if (picture.measured) {
        // The sizes the halving below would make, with no pixels.
        while (picture.halving && !picture.levels.empty()) {
            const DrawTexture& last = picture.levels.back();
            if (static_cast<float>(last.width / 2) < width || static_cast<float>(last.height / 2) < height) break;
            if (last.width >= 16 && last.height >= 16)
                picture.levels.push_back({nullptr, last.width / 2, last.height / 2, picture.opaque});
            else
                picture.halving = false;
        }
        return picture;
    }
    // Halve while the next copy would still cover the drawing; past 16 pixels no copy is needed.
    while (picture.rest && HalfFits(*picture.rest, width, height)) {
        SDL_Surface* next =
            picture.rest->w >= 16 && picture.rest->h >= 16 ? Halve(picture.rest, picture.opaque) : nullptr;
        SDL_FreeSurface(picture.rest);
        picture.rest = next;
        if (next) picture.levels.push_back({nullptr, next->w, next->h, picture.opaque});
    }
    return picture;
}

// Uploads a level first drawn; one larger than the pixels kept is decoded and halved again.
void Textures::UploadLevel(const std::string& name, PictureLevels& picture, size_t level) {
    DrawTexture& drawn = picture.levels[level];
    const bool kept = picture.rest && level + 1 == picture.levels.size();
    SDL_Surface* pixels = kept ? picture.rest : DecodeLevel(name, picture, level);
    if (pixels) {
        drawn = Upload(renderer, pixels, picture.opaque);
        drawn.solidInset = picture.opaque ? 0 : SolidInset(pixels);
    }
    if (!kept) SDL_FreeSurface(pixels);
}

// A level's pixels: from the smallest halved copy the art step saved that is not smaller, so the large picture is
// never decoded; the full picture when no copy is there (the page's package carries none).
SDL_Surface* Textures::DecodeLevel(const std::string& name, const PictureLevels& picture, size_t level) {
    const size_t saved = std::min(level, static_cast<size_t>(picture.halvings));
    if (saved >= 1)
        if (SDL_Surface* pixels = Decode(resources.PicturePath(HalvedPictureName(name, static_cast<int>(saved))),
                                         level - saved, picture.opaque))
            return pixels;
    return Decode(resources.PicturePath(name), level, picture.opaque);
}

DrawTexture Textures::Picture(const Sprite& sprite, float width, float height) {
    PictureLevels& picture = Levels(sprite, width, height);
    const std::vector<DrawTexture>& levels = picture.levels;
    if (levels.empty()) return {};
    // The smallest copy still at least as large as the drawing, so scaling down stays smooth.
    size_t pick = 0;
    while (pick + 1 < levels.size() && static_cast<float>(levels[pick + 1].width) >= width &&
           static_cast<float>(levels[pick + 1].height) >= height)
        ++pick;
    if (!levels[pick].texture) UploadLevel(sprite.name, picture, pick);
    DrawTexture chosen = levels[pick];
    chosen.turns = picture.turns;
    return chosen;
}

std::optional<Color> Textures::Plain(const Sprite& sprite) { return Loaded(sprite).plain; }
bool Textures::Opaque(const Sprite& sprite) { return Loaded(sprite).opaque; }

DrawTexture Textures::Text(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    const std::string key = TextKey(utf8, style, textPainter.cjkFallback);
    auto found = texts.find(key);
    if (found == texts.end()) {
        const FittedText fit = textPainter.Fit(utf8, style);
        SDL_Surface* surface = textPainter.Render(fit, style);
        DrawTexture picture = surface ? Upload(renderer, surface, false) : DrawTexture{};
        picture.pixels = fit.pixels;
        SDL_FreeSurface(surface);
        found = texts.emplace(key, TextEntry{picture, frame}).first;
    }
    found->second.lastUsed = frame;
    return found->second.picture;
}

DrawTexture Textures::Sized(const DrawTexture& from, const SDL_Rect& src, int width, int height, uint32_t tint) {
    if (!onProcessor || !from.texture || width <= 0 || height <= 0) return {};
    const auto [at, fresh] = sized.try_emplace({from.texture, src.x, src.y, src.w, src.h, width, height, tint});
    SizedEntry& entry = at->second;
    // A size asked for again is likely to come back: it stays, or it is a step of a pulse that repeats every beat
    // (a pulsing jewel is drawn from the copies of its sizes from its second beat on). A tint is always drawn from
    // a copy, so a tinted drawing looks the same on its first frame as on the next; a copy made for one frame only
    // (a fade in progress) is dropped after it.
    const bool steady = !fresh && frame - entry.lastUsed <= kTextKeepFrames, tinted = tint != 0xFFFFFFFF;
    if (!entry.texture && (steady || tinted)) {
        entry.texture = MakeSized(from.texture, src, width, height, tint);
        if (fresh) madeNow.push_back(at->first);
    }
    entry.lastUsed = frame;
    if (!entry.texture) return {};
    return {entry.texture, width, height, from.opaque && tint >> 24 == 0xFF};
}

DrawTexture Textures::Turned(const DrawTexture& from, const SDL_Rect& src, int width, int height, uint32_t tint,
                             double clockwise, int side) {
    if (!onProcessor || !from.texture || width <= 0 || height <= 0 || side <= 0) return {};
    const SizedKey look{from.texture, src.x, src.y, src.w, src.h, width, height, tint};
    looksNow.insert(look);
    const TurnedKey key{look, std::lround(clockwise * 1000)};
    auto found = turned.find(key);
    if (found == turned.end()) {
        // A look drawn for one frame only (a fade in progress) is turned as it is drawn.
        if (!looksBefore.count(look)) return {};
        SDL_Texture* made = MakeSized(from.texture, src, width, height, tint, clockwise, side);
        if (!made) return {};
        found = turned.emplace(key, SizedEntry{made, frame}).first;
    }
    found->second.lastUsed = frame;
    return {found->second.texture, side, side, false};
}

// Scales, tints (and turns) on the renderer itself, as drawing the source this way would, so the copy has the same
// pixels; drawn plainly, it blends in the renderer's fast loop instead of its slow tinting one.
SDL_Texture* Textures::MakeSized(SDL_Texture* from, const SDL_Rect& src, int width, int height, uint32_t tint,
                                 double clockwise, int side) {
    const bool turn = side > 0;
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          turn ? side : width, turn ? side : height);
    if (!made) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    const auto byte = [tint](int shift) { return static_cast<Uint8>(tint >> shift); };
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, byte(16), byte(8), byte(0));
    SDL_SetTextureAlphaMod(from, byte(24));
    bool copied = false;
    if (turn) {
        // Transparent around the turned picture, which lies centred in the square.
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        const SDL_FRect at{static_cast<float>(side - width) / 2, static_cast<float>(side - height) / 2,
                           static_cast<float>(width), static_cast<float>(height)};
        copied = SDL_RenderCopyExF(renderer, from, &src, &at, clockwise, nullptr, SDL_FLIP_NONE) == 0;
    } else {
        const SDL_Rect whole{0, 0, width, height};
        copied = SDL_RenderCopy(renderer, from, &src, &whole) == 0;
    }
    SDL_SetRenderTarget(renderer, target);
    if (copied) return made;
    SDL_DestroyTexture(made);
    return nullptr;
}

size_t Textures::sizedCopies() const {
    return static_cast<size_t>(
        std::count_if(sized.begin(), sized.end(), [](const auto& entry) { return entry.second.texture != nullptr; }));
}

void Textures::ForgetSizedOf(SDL_Texture* source) {
    auto it = sized.lower_bound({source, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0});
    while (it != sized.end() && std::get<0>(it->first) == source) {
        SDL_DestroyTexture(it->second.texture);
        it = sized.erase(it);
    }
    for (auto t = turned.begin(); t != turned.end();) {
        if (std::get<0>(std::get<0>(t->first)) == source) {
            SDL_DestroyTexture(t->second.texture);
            t = turned.erase(t);
        } else {
            ++t;
        }
    }
}

void Textures::EndFrame() {
    for (const SizedKey& key : madeBefore)
        if (const auto it = sized.find(key); it != sized.end() && it->second.lastUsed + 1 == frame) {
            SDL_DestroyTexture(it->second.texture);
            sized.erase(it);
        }
    madeBefore.swap(madeNow);
    madeNow.clear();
    looksBefore.swap(looksNow);
    looksNow.clear();
    ++frame;
    if (frame % 60 != 0) return;
    for (auto it = turned.begin(); it != turned.end();) {
        if (frame - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = turned.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = sized.begin(); it != sized.end();) {
        if (frame - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = sized.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts.begin(); it != texts.end();) {
        if (frame - it->second.lastUsed > kTextKeepFrames) {
            ForgetSizedOf(it->second.picture.texture);
            SDL_DestroyTexture(it->second.picture.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::Sdl
