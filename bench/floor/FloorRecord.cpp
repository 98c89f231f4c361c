// Preloaded into a program (LD_PRELOAD=libfloor_record.so LUSTRA_RECORD_SDL=FILE), writes every SDL drawing call
// it makes to FILE, with the pixels of every texture it makes from a surface, then makes the call. floor_replay
// makes the same calls again in a plain program: the floor of those frames. With LUSTRA_RECORD_PICTURES=FILE, the
// name of every picture file it decodes goes to FILE, a line each, for floor_startup.
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "SdlCalls.h"

namespace {

using namespace FloorCalls;

FILE* Out() {
    static FILE* out = [] {
        const char* name = std::getenv("LUSTRA_RECORD_SDL");
        return name ? std::fopen(name, "wb") : nullptr;
    }();
    return out;
}

template <class T>
void Put(const T& value) {
    std::fwrite(&value, sizeof value, 1, Out());
}
void PutOp(Op op) { Put(static_cast<std::uint8_t>(op)); }
template <class T>
void PutOptional(const T* value) {
    Put(static_cast<std::uint8_t>(value != nullptr));
    Put(value ? *value : T{});
}

std::unordered_map<const SDL_Texture*, std::uint32_t>& Ids() {
    static std::unordered_map<const SDL_Texture*, std::uint32_t> ids;
    return ids;
}
std::uint32_t IdOf(const SDL_Texture* texture) {
    if (!texture) return 0;
    const auto found = Ids().find(texture);
    return found == Ids().end() ? 0 : found->second;
}
std::uint32_t NewId(const SDL_Texture* texture) {
    static std::uint32_t next = 0;
    return Ids()[texture] = ++next;
}

// The library's own function of the same name.
template <class F>
F Real(F, const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
#define REAL(name) static const auto real = Real(&name, #name)

}  // namespace

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    REAL(IMG_Load);
    static FILE* names = [] {
        const char* name = std::getenv("LUSTRA_RECORD_PICTURES");
        return name ? std::fopen(name, "w") : nullptr;
    }();
    if (names) std::fprintf(names, "%s\n", file), std::fflush(names);
    return real(file);
}

SDL_bool SDL_SetHint(const char* name, const char* value) {
    REAL(SDL_SetHint);
    if (Out() && name && value) {
        PutOp(kHint);
        for (const char* text : {name, value}) {
            const auto length = static_cast<std::uint32_t>(std::strlen(text));
            Put(length);
            std::fwrite(text, 1, length, Out());
        }
    }
    return real(name, value);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    REAL(SDL_CreateRenderer);
    SDL_Renderer* renderer = real(window, index, flags);
    if (Out() && renderer) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        PutOp(kWindow);
        Put(w), Put(h);
    }
    return renderer;
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    REAL(SDL_CreateTextureFromSurface);
    SDL_Texture* texture = real(renderer, surface);
    if (!Out() || !texture) return texture;
    // The pixels as the texture holds them, so the replay's copy converts nothing.
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Surface* same = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!same) return texture;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetSurfaceColorMod(surface, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(surface, &a);
    PutOp(kFromSurface);
    Put(NewId(texture)), Put(format), Put(same->w), Put(same->h), Put(same->pitch);
    Put(static_cast<std::uint8_t>(blend)), Put(r), Put(g), Put(b), Put(a);
    SDL_LockSurface(same);
    std::fwrite(same->pixels, static_cast<size_t>(same->pitch), static_cast<size_t>(same->h), Out());
    SDL_UnlockSurface(same);
    SDL_FreeSurface(same);
    return texture;
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    REAL(SDL_CreateTexture);
    SDL_Texture* texture = real(renderer, format, access, w, h);
    if (Out() && texture) {
        PutOp(kCreate);
        Put(NewId(texture)), Put(format), Put(access), Put(w), Put(h);
    }
    return texture;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
    REAL(SDL_DestroyTexture);
    if (Out() && IdOf(texture)) {
        PutOp(kDestroy);
        Put(IdOf(texture));
        Ids().erase(texture);
    }
    real(texture);
}

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    REAL(SDL_SetRenderTarget);
    if (Out()) PutOp(kTarget), Put(IdOf(texture));
    return real(renderer, texture);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
    REAL(SDL_RenderCopy);
    if (Out()) PutOp(kCopy), Put(IdOf(texture)), PutOptional(src), PutOptional(dst);
    return real(renderer, texture, src, dst);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst,
                      double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    REAL(SDL_RenderCopyExF);
    if (Out()) {
        PutOp(kCopyExF), Put(IdOf(texture)), PutOptional(src), PutOptional(dst), Put(angle), PutOptional(centre);
        Put(static_cast<int>(flip));
    }
    return real(renderer, texture, src, dst, angle, centre, flip);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    REAL(SDL_RenderFillRectF);
    if (Out()) PutOp(kFillF), PutOptional(rect);
    return real(renderer, rect);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
    REAL(SDL_RenderGeometry);
    if (Out()) {
        PutOp(kGeometry), Put(IdOf(texture)), Put(count);
        std::fwrite(vertices, sizeof *vertices, static_cast<size_t>(count), Out());
        const int listed = indices ? indexCount : 0;
        Put(listed);
        if (listed) std::fwrite(indices, sizeof *indices, static_cast<size_t>(listed), Out());
    }
    return real(renderer, texture, vertices, count, indices, indexCount);
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    REAL(SDL_SetRenderDrawColor);
    if (Out()) PutOp(kDrawColor), Put(r), Put(g), Put(b), Put(a);
    return real(renderer, r, g, b, a);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
    REAL(SDL_SetRenderDrawBlendMode);
    if (Out()) PutOp(kDrawBlend), Put(static_cast<int>(mode));
    return real(renderer, mode);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    REAL(SDL_SetTextureBlendMode);
    if (Out()) PutOp(kTextureBlend), Put(IdOf(texture)), Put(static_cast<int>(mode));
    return real(texture, mode);
}

int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    REAL(SDL_SetTextureColorMod);
    if (Out()) PutOp(kTextureColor), Put(IdOf(texture)), Put(r), Put(g), Put(b);
    return real(texture, r, g, b);
}

int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 a) {
    REAL(SDL_SetTextureAlphaMod);
    if (Out()) PutOp(kTextureAlpha), Put(IdOf(texture)), Put(a);
    return real(texture, a);
}

int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    REAL(SDL_SetTextureScaleMode);
    if (Out()) PutOp(kTextureScale), Put(IdOf(texture)), Put(static_cast<int>(mode));
    return real(texture, mode);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    REAL(SDL_RenderClear);
    if (Out()) PutOp(kClear);
    return real(renderer);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    REAL(SDL_RenderPresent);
    if (Out()) PutOp(kPresent), std::fflush(Out());
    real(renderer);
}

}  // extern "C"
