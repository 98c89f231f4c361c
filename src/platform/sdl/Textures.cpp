#include "platform/sdl/Textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Resources.h"
#include "platform/sdl/ColorByte.h"

namespace Engine::Sdl {
namespace {

constexpr unsigned long kTextKeepFrames = 120;

// Whether the copy Halve makes of `picture` still covers a drawing of the given size.
bool HalfFits(const SDL_Surface& picture, float width, float height) {
    const int halfWidth = picture.w / 2, halfHeight = picture.h / 2;
    return static_cast<float>(halfWidth) >= width && static_cast<float>(halfHeight) >= height;
}

// Halves a 32-bit ARGB picture, averaging colours by coverage so transparent edges never darken.
SDL_Surface* Halve(const SDL_Surface* source) {
    const int w = std::max(1, source->w / 2), h = std::max(1, source->h / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const auto* src = static_cast<const Uint8*>(source->pixels);
    auto* dst = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};  // b, g, r weighted by alpha; alpha
            for (int k = 0; k < 4; ++k) {
                const int sx = std::min(source->w - 1, 2 * x + (k & 1)), sy = std::min(source->h - 1, 2 * y + (k >> 1));
                const Uint8* p = src + std::ptrdiff_t{sy} * source->pitch + std::ptrdiff_t{sx} * 4;
                for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                sum[3] += p[3];
            }
            Uint8* q = dst + std::ptrdiff_t{y} * out->pitch + std::ptrdiff_t{x} * 4;
            for (int c = 0; c < 3; ++c) q[c] = static_cast<Uint8>(sum[3] ? sum[c] / sum[3] : 0);
            q[3] = static_cast<Uint8>(sum[3] / 4);
        }
    return out;
}

bool IsOpaque(const SDL_Surface* s) {
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (pixels[y * s->pitch + x * 4 + 3] != 255) return false;
    return true;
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
           std::to_string(s.alignment) + ',' + std::to_string(s.boxWidth) + 'x' + std::to_string(s.boxHeight);
}

}  // namespace

Textures::Textures(SDL_Renderer* r, Resources& res) : renderer(r), resources(res) {
    SDL_RendererInfo info;
    scalesOnProcessor = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                        SDL_RenderTargetSupported(r);
}

Textures::~Textures() {
    for (auto& [name, picture] : pictures) {
        for (auto& level : picture.levels) SDL_DestroyTexture(level.texture);
        SDL_FreeSurface(picture.rest);
    }
    for (auto& [key, entry] : texts) SDL_DestroyTexture(entry.picture.texture);
    for (auto& [key, entry] : sized) SDL_DestroyTexture(entry.texture);
}

const std::vector<DrawTexture>& Textures::Levels(const std::string& name, float width, float height) {
    PictureLevels& picture = pictures[name];
    if (!picture.loaded) {
        picture.loaded = true;
        SDL_Surface* loaded = IMG_Load(resources.PicturePath(name).c_str());
        picture.rest = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!picture.rest) return picture.levels;
        picture.opaque = IsOpaque(picture.rest);
        picture.levels.push_back(Upload(renderer, picture.rest, picture.opaque));
    }
    // Halve while the next copy would still cover the drawing; past 16 pixels no copy is needed.
    while (picture.rest && HalfFits(*picture.rest, width, height)) {
        SDL_Surface* next = picture.rest->w >= 16 && picture.rest->h >= 16 ? Halve(picture.rest) : nullptr;
        SDL_FreeSurface(picture.rest);
        picture.rest = next;
        if (next) picture.levels.push_back(Upload(renderer, next, picture.opaque));
    }
    return picture.levels;
}

DrawTexture Textures::Picture(const Sprite& sprite, float width, float height) {
    const auto& levels = Levels(sprite.name, width, height);
    if (levels.empty()) return {};
    // The smallest copy still at least as large as the drawing, so scaling down stays smooth.
    size_t pick = 0;
    while (pick + 1 < levels.size() && static_cast<float>(levels[pick + 1].width) >= width &&
           static_cast<float>(levels[pick + 1].height) >= height)
        ++pick;
    return levels[pick];
}

DrawTexture Textures::Text(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    const std::string key = TextKey(utf8, style, textPainter.cjkFallback);
    auto found = texts.find(key);
    if (found == texts.end()) {
        SDL_Surface* surface = textPainter.Render(utf8, style);
        DrawTexture picture = surface ? Upload(renderer, surface, false) : DrawTexture{};
        SDL_FreeSurface(surface);
        found = texts.emplace(key, TextEntry{picture, frame}).first;
    }
    found->second.lastUsed = frame;
    return found->second.picture;
}

DrawTexture Textures::Sized(const DrawTexture& from, const SDL_Rect& src, int width, int height) {
    if (!scalesOnProcessor || !from.texture || width <= 0 || height <= 0) return {};
    const auto [at, fresh] = sized.try_emplace({from.texture, src.x, src.y, src.w, src.h, width, height});
    SizedEntry& entry = at->second;
    // A size asked for again the next frame is likely to stay: a pulse or a fade in progress changes it every frame.
    const bool steady = !fresh && entry.lastUsed + 1 == frame;
    if (!entry.texture && steady) entry.texture = MakeSized(from.texture, src, width, height);
    entry.lastUsed = frame;
    if (!entry.texture) return {};
    return {entry.texture, width, height, from.opaque};
}

// Scales on the renderer itself, as drawing the source at this size would, so the copy has the very same pixels.
SDL_Texture* Textures::MakeSized(SDL_Texture* from, const SDL_Rect& src, int width, int height) {
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    const SDL_Rect whole{0, 0, width, height};
    const bool copied = SDL_RenderCopy(renderer, from, &src, &whole) == 0;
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
    auto it = sized.lower_bound({source, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    while (it != sized.end() && std::get<0>(it->first) == source) {
        SDL_DestroyTexture(it->second.texture);
        it = sized.erase(it);
    }
}

void Textures::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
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
