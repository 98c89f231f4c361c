#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include "platform/ColorByte.h"
#include "platform/Runtime.h"

namespace Engine::Sdl {
namespace {

constexpr uint32_t kUntinted = 0xFFFFFFFF;

SDL_Color ToSdl(Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

// A tint as the renderer's colour and alpha modulation take it, 0xAARRGGBB.
uint32_t TintOf(Color c) {
    return Uint32{ColorByte(c.a)} << 24 | Uint32{ColorByte(c.r)} << 16 | Uint32{ColorByte(c.g)} << 8 |
           Uint32{ColorByte(c.b)};
}

SDL_Texture* TextureOf(const PreparedPicture& p) { return reinterpret_cast<SDL_Texture*>(p.id); }

PreparedPicture Prepared(const DrawTexture& t) {
    return {reinterpret_cast<std::uintptr_t>(t.texture), t.width, t.height, t.opaque, t.solidInset, t.pixels, t.turns};
}

DrawTexture Texture(const PreparedPicture& p) { return {TextureOf(p), p.width, p.height, p.opaque, p.solidInset}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* target, Runtime& game)
    : renderer(target), runtime(game), cache(target, game.resources), walk(game, *this) {}

SceneRenderer::~SceneRenderer() { LoseLayer(); }

void SceneRenderer::LoseLayer() {
    if (layer) SDL_DestroyTexture(layer);
    layer = nullptr;
}

// Only the software renderer blends every pixel on the processor, where copying one layer is much cheaper than
// blending what it holds again. The layer has the screen's own pixel format, so blending into it is the very
// arithmetic of blending onto the screen, and copying it is a plain copy.
bool SceneRenderer::BeginLayer() {
    if (!cache.scalesOnProcessor()) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || SDL_GetRenderTarget(renderer)) return false;
    if (layer && (w != layerWidth || h != layerHeight)) LoseLayer();
    if (!layer) {
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        if (format == SDL_PIXELFORMAT_UNKNOWN) return false;
        layer = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!layer) return false;
        layerWidth = w, layerHeight = h;
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer, layer) == 0) return true;
    LoseLayer();
    return false;
}

void SceneRenderer::EndLayer() { SDL_SetRenderTarget(renderer, nullptr); }

bool SceneRenderer::DrawLayer(const std::optional<PixelBox>& box) {
    int w = 0, h = 0;
    if (!layer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w != layerWidth || h != layerHeight) return false;
    const SDL_Rect part = box ? SDL_Rect{box->x, box->y, box->w, box->h} : SDL_Rect{0, 0, w, h};
    return SDL_RenderCopy(renderer, layer, &part, &part) == 0;
}

// The software renderer draws straight into the window's surface, which keeps its pixels from frame to frame; an
// accelerated one hands over a buffer whose pixels are undefined after each present.
bool SceneRenderer::KeepsPixels() const {
    return cache.scalesOnProcessor() && SDL_GetRenderTarget(renderer) == nullptr;
}

void SceneRenderer::Clip(const std::optional<PixelBox>& box) {
    clip = box;
    if (!box) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect r{box->x, box->y, box->w, box->h};
    SDL_RenderSetClipRect(renderer, &r);
}

bool SceneRenderer::Draw() {
    cache.painter().cjkFallback = CjkVariantForLanguage(runtime.textLanguage);
    return walk.Draw();
}

void SceneRenderer::Clear(Color colour) {
    const SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    if (!clip) {
        SDL_RenderClear(renderer);
        return;
    }
    // A clear paints the whole target whatever the clip; the clipped box is painted over instead.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderFillRect(renderer, &r);
}

PreparedPicture SceneRenderer::Picture(const Sprite& sprite, float width, float height) {
    return Prepared(cache.Picture(sprite, width, height));
}

PreparedPicture SceneRenderer::Label(const std::string& utf8, const TextStyle& style) {
    return Prepared(cache.Text(utf8, style));
}

// A picture that a turn of a whole share of the circle takes onto itself (light rays) turns endlessly: it is drawn
// from copies turned in twelve steps across that share, at the step nearest to its turn, upright and centred where
// its own centre is. The turn is then the nearest step's (within half a step) and the place the nearest whole
// pixel's: the only pixels that differ from turning it as it is drawn.
bool SceneRenderer::Turned(PictureDraw& p, const PixelBox& part, int w, int h, uint32_t tint) {
    constexpr int kSteps = 12;
    if (p.picture.turns < 2 || p.flipX || p.flipY || w <= 0 || h <= 0) return false;
    const Vec2 centre{p.dst.w / 2, p.dst.h / 2};
    if (p.about && (std::abs(p.about->x - centre.x) > 0.01f || std::abs(p.about->y - centre.y) > 0.01f)) return false;
    const double share = 360.0 / p.picture.turns, step = share / kSteps;
    double within = std::fmod(static_cast<double>(p.degrees), share);
    if (within < 0) within += share;
    const double turn = static_cast<double>(std::lround(within / step) % kSteps) * step;
    const int side = static_cast<int>(std::ceil(std::hypot(w, h))) + 2;
    // SDL turns clockwise.
    const DrawTexture ready =
        cache.Turned(Texture(p.picture), {part.x, part.y, part.w, part.h}, w, h, tint, -turn, side);
    if (!ready.texture) return false;
    const float half = static_cast<float>(side) / 2;
    const Vec2 at{p.dst.x + centre.x, p.dst.y + centre.y};
    p.picture = Prepared(ready);
    p.part.reset();
    p.tint = {1, 1, 1, 1};
    p.degrees = 0;
    p.about.reset();
    p.dst = {std::round(at.x - half), std::round(at.y - half), static_cast<float>(side), static_cast<float>(side)};
    p.unscaled = true;
    return true;
}

// The software renderer scales and tints the picture before it turns it, every frame; a drawing that keeps its
// size and tint is drawn from a copy made so instead.
void SceneRenderer::Steady(PictureDraw& p) {
    const PixelBox part = p.part.value_or(PixelBox{0, 0, p.picture.width, p.picture.height});
    const int w = static_cast<int>(p.dst.w), h = static_cast<int>(p.dst.h);
    const uint32_t tint = TintOf(p.tint);
    if (p.degrees != 0 && Turned(p, part, w, h, tint)) return;
    if (w == part.w && h == part.h && tint == kUntinted) return;
    const DrawTexture ready = cache.Sized(Texture(p.picture), {part.x, part.y, part.w, part.h}, w, h, tint);
    if (!ready.texture) return;
    p.picture = Prepared(ready);
    p.part.reset();
    p.tint = {1, 1, 1, 1};
    p.unscaled = p.degrees == 0 && !p.flipX && !p.flipY;
}

void SceneRenderer::Draw(const PictureDraw& p) {
    SDL_Texture* texture = TextureOf(p.picture);
    const SDL_Color c = ToSdl(p.tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Opaque pictures drawn fully opaque skip blending, which is much faster.
    SDL_SetTextureBlendMode(texture, p.picture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const std::optional<SDL_Rect> src =
        p.part ? std::optional<SDL_Rect>(SDL_Rect{p.part->x, p.part->y, p.part->w, p.part->h}) : std::nullopt;
    const SDL_FRect dst{p.dst.x, p.dst.y, p.dst.w, p.dst.h};
    const std::optional<SDL_FPoint> about =
        p.about ? std::optional<SDL_FPoint>(SDL_FPoint{p.about->x, p.about->y}) : std::nullopt;
    const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise.
    SDL_RenderCopyExF(renderer, texture, src ? &*src : nullptr, &dst, -static_cast<double>(p.degrees),
                      about ? &*about : nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::Fill(const Rect& box, Color colour, float degrees) {
    const SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (degrees == 0) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect r{box.x, box.y, box.w, box.h};
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    const Corners turned = TurnedCorners(box, degrees);
    std::array<SDL_Vertex, 4> v;
    for (size_t i = 0; i < 4; ++i) v[i] = {{turned.at[i].x, turned.at[i].y}, c, {0, 0}};
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v.data(), 4, triangles, 6);
}

}  // namespace Engine::Sdl
