// Preloaded into a program (LD_PRELOAD=libfloor_record.so LUSTRA_RECORD_SDL=FILE), writes every SDL drawing call
// it makes to FILE, with the pixels of every texture it makes from a surface, then makes the call. floor_replay
// makes the same calls again in a plain program: the floor of those frames. With LUSTRA_RECORD_SOURCES=1 as well,
// the record also holds where pixels come from, for floor_startup to do that work too: every picture file decoded
// (a texture of a decoded picture's own pixels names the picture instead of carrying them), every font opened and
// set up and every text drawn with it. With LUSTRA_RECORD_PICTURES=FILE, the name of every picture file it decodes
// goes to FILE, a line each, for floor_pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "SdlCalls.h"

namespace {

using namespace FloorCalls;

// Opened once, on the first call. The result is null when the variable is unset or the file can't
// be opened, and the drawing hooks then only pass their calls on, so test it before any Put.
FILE* Out() {
    static FILE* out = [] {
        const char* name = std::getenv("LUSTRA_RECORD_SDL");
        return name ? std::fopen(name, "wb") : nullptr;
    }();
    return out;
}

// Whether the sources of pixels go into the record too.
bool Sources() {
    // Asking Out() first means a hook that has tested Sources() need not test Out() again. The
    // variable only has to be set: its value is not looked at.
    static const bool sources = Out() && std::getenv("LUSTRA_RECORD_SOURCES");
    return sources;
}

// Writes the value's raw bytes, so the argument's type fixes how many bytes an entry takes.
// Changing a type at a call changes the record's format, and whatever reads it must change alike.
// Out() must not be null here.
template <class T>
void Put(const T& value) {
    std::fwrite(&value, sizeof value, 1, Out());
}
// The length goes first as four bytes and no terminating zero follows: "ab" takes 4 + 2 = 6 bytes.
void PutText(const char* text) {
    const auto length = static_cast<std::uint32_t>(std::strlen(text));
    Put(length);
    std::fwrite(text, 1, length, Out());
}
void PutOp(Op op) { Put(static_cast<std::uint8_t>(op)); }
// A null pointer still writes a whole zeroed value after its 0 byte, so the entry's size never
// varies: an SDL_Rect takes 1 + 16 = 17 bytes, given or not.
template <class T>
void PutOptional(const T* value) {
    Put(static_cast<std::uint8_t>(value != nullptr));
    Put(value ? *value : T{});
}

// The map is a static inside a function so that it is built on first use, even if a hook runs
// before this library's globals are set up.
std::unordered_map<const SDL_Texture*, std::uint32_t>& Ids() {
    static std::unordered_map<const SDL_Texture*, std::uint32_t> ids;
    return ids;
}
// 0 means no texture, or one that has no entry in the map. Real ids start at 1, so the two can't
// be confused.
std::uint32_t IdOf(const SDL_Texture* texture) {
    if (!texture) return 0;
    const auto found = Ids().find(texture);
    return found == Ids().end() ? 0 : found->second;
}
std::uint32_t NewId(const SDL_Texture* texture) {
    static std::uint32_t next = 0;
    // Numbers are not reused, but addresses may be: a new texture at a freed one's address simply
    // takes over the map entry with a fresh number.
    return Ids()[texture] = ++next;
}

std::unordered_map<const TTF_Font*, std::uint32_t>& FontIds() {
    static std::unordered_map<const TTF_Font*, std::uint32_t> ids;
    return ids;
}
// Returns 0 for a font whose opening was not recorded. The font hooks use that to skip entries
// that would refer to a font the record doesn't hold.
std::uint32_t FontId(const TTF_Font* font) {
    const auto found = FontIds().find(font);
    return found == FontIds().end() ? 0 : found->second;
}

// A picture's pixels as 32-bit ARGB, with its size: what a texture made of it holds, whatever its file's format.
std::uint64_t PixelsHash(SDL_Surface* surface) {
    // Converting first lets the same picture match in whatever surface format it arrives.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return 0;
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const unsigned char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
    };
    // The size is mixed in before the pixels, so a 2x8 and a 4x4 picture with the same run of
    // bytes still differ.
    mix(reinterpret_cast<const unsigned char*>(&argb->w), sizeof argb->w);
    mix(reinterpret_cast<const unsigned char*>(&argb->h), sizeof argb->h);
    SDL_LockSurface(argb);
    // Row by row, and only w * 4 bytes of each: the pitch may be larger, and the padding at a
    // row's end is not part of the picture.
    for (int y = 0; y < argb->h; ++y)
        mix(static_cast<const unsigned char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
            static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return hash;
}

// The pictures decoded so far, numbered from 1, by their pixels.
std::unordered_map<std::uint64_t, std::uint32_t>& Decoded() {
    // Two files with equal pixels share one key and the later number replaces the earlier, which
    // is harmless as either picture gives the same texture.
    static std::unordered_map<std::uint64_t, std::uint32_t> decoded;
    return decoded;
}

// A surface's blend mode and colour and alpha modulation, which a texture made from it takes on.
void PutLook(SDL_Surface* surface) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetSurfaceColorMod(surface, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(surface, &a);
    Put(static_cast<std::uint8_t>(blend)), Put(r), Put(g), Put(b), Put(a);
}

// Calls a library makes to its own functions are not the program's: only the outermost call is recorded.
int& Depth() {
    // One counter per thread, so a call in progress on one thread doesn't hide another thread's
    // calls from the record.
    static thread_local int depth = 0;
    return depth;
}
struct Outer {
    // The old value is tested before the increment: the program's own call sees 0, a call nested
    // in it sees 1. The destructor counts back down on every return path, so the object must be
    // created before the real function is called.
    const bool outermost = Depth()++ == 0;
    ~Outer() { --Depth(); }
};

// The library's own function of the same name.
template <class F>
F Real(F, const char* name) {
    // RTLD_NEXT searches the libraries loaded after this one, which finds the function this hook
    // stands in front of. The unnamed first argument only supplies the type to cast to.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
// Static, so each hook looks its function up once. Inside a hook, calling the name directly
// instead of real would enter the hook again.
#define REAL(name) static const auto real = Real(&name, #name)

}  // namespace

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    REAL(IMG_Load);
    // This list depends on its own variable alone: it is written without a record too, and for
    // nested calls as well.
    static FILE* names = [] {
        const char* name = std::getenv("LUSTRA_RECORD_PICTURES");
        return name ? std::fopen(name, "w") : nullptr;
    }();
    const Outer call;
    SDL_Surface* picture = real(file);
    // Flushed after each name, so the list is complete up to the last picture even if the program
    // ends abruptly.
    if (names && picture) std::fprintf(names, "%s\n", file), std::fflush(names);
    if (call.outermost && Sources() && picture) {
        static std::uint32_t decoded = 0;
        PutOp(kDecode);
        PutText(file);
        // The number isn't written: the nth kDecode entry is picture n, and a failed load takes no
        // number. Hashing now, before the caller gets the surface, ties the number to the pixels
        // as decoded.
        Decoded()[PixelsHash(picture)] = ++decoded;
    }
    return picture;
}

TTF_Font* TTF_OpenFontIndex(const char* file, int size, long index) {
    REAL(TTF_OpenFontIndex);
    const Outer call;
    TTF_Font* font = real(file, size, index);
    if (call.outermost && Sources() && font) {
        static std::uint32_t next = 0;
        // Font ids count separately from texture ids, and this one is written out, as later
        // entries name the font by it.
        const std::uint32_t id = FontIds()[font] = ++next;
        PutOp(kFont), Put(id), Put(size), Put(index);
        PutText(file);
    }
    return font;
}

void TTF_SetFontOutline(TTF_Font* font, int outline) {
    REAL(TTF_SetFontOutline);
    const Outer call;
    // The comma operators keep the whole entry under the one condition; split into statements it
    // would need braces.
    if (call.outermost && Sources() && FontId(font)) PutOp(kFontOutline), Put(FontId(font)), Put(outline);
    real(font, outline);
}

void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    REAL(TTF_SetFontHinting);
    const Outer call;
    if (call.outermost && Sources() && FontId(font)) PutOp(kFontHinting), Put(FontId(font)), Put(hinting);
    real(font, hinting);
}

int TTF_SetFontSize(TTF_Font* font, int size) {
    REAL(TTF_SetFontSize);
    const Outer call;
    if (call.outermost && Sources() && FontId(font)) PutOp(kFontSize), Put(FontId(font)), Put(size);
    return real(font, size);
}

int TTF_SetFontDirection(TTF_Font* font, TTF_Direction direction) {
    REAL(TTF_SetFontDirection);
    const Outer call;
    if (call.outermost && Sources() && FontId(font))
        PutOp(kFontDirection), Put(FontId(font)), Put(static_cast<int>(direction));
    return real(font, direction);
}

int TTF_SetFontScriptName(TTF_Font* font, const char* script) {
    REAL(TTF_SetFontScriptName);
    const Outer call;
    // A null script is passed on but not recorded, since PutText needs a string to measure.
    if (call.outermost && Sources() && FontId(font) && script) PutOp(kFontScript), Put(FontId(font)), PutText(script);
    return real(font, script);
}

void TTF_CloseFont(TTF_Font* font) {
    REAL(TTF_CloseFont);
    const Outer call;
    if (call.outermost && Sources() && FontId(font)) {
        // The id is written and dropped before the real close, because a font opened afterwards
        // may get the same address.
        PutOp(kCloseFont), Put(FontId(font));
        FontIds().erase(font);
    }
    real(font);
}

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color color) {
    REAL(TTF_RenderUTF8_Blended);
    const Outer call;
    if (call.outermost && Sources() && FontId(font) && text) {
        // Only the request is recorded here. The surface is not added to Decoded(), so a texture
        // made from it normally carries its pixels in a kFromSurface entry.
        PutOp(kText), Put(FontId(font)), Put(color.r), Put(color.g), Put(color.b), Put(color.a);
        PutText(text);
    }
    return real(font, text, color);
}

SDL_bool SDL_SetHint(const char* name, const char* value) {
    REAL(SDL_SetHint);
    if (Out() && name && value) {
        PutOp(kHint);
        PutText(name);
        PutText(value);
    }
    return real(name, value);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    REAL(SDL_CreateRenderer);
    SDL_Renderer* renderer = real(window, index, flags);
    if (Out() && renderer) {
        int w = 0, h = 0;
        // The window's size stands in the record in place of the renderer's index and flags, which
        // are not kept.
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
    if (Sources()) {
        // Matched by pixels, not by pointer: an unchanged copy of a decoded picture is still
        // found, while a scaled or edited one misses and is stored with its own pixels below.
        const auto found = Decoded().find(PixelsHash(surface));
        if (found != Decoded().end()) {
            PutOp(kFromDecoded), Put(NewId(texture)), Put(found->second);
            PutLook(surface);
            return texture;
        }
    }
    // The pixels as the texture holds them, so the replay's copy converts nothing.
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Surface* same = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!same) return texture;
    PutOp(kFromSurface);
    // The pitch is recorded because whole rows follow, padding included: pitch * h bytes, so 400 *
    // 50 = 20000 for a 100x50 picture at 4 bytes a pixel without padding.
    Put(NewId(texture)), Put(format), Put(same->w), Put(same->h), Put(same->pitch);
    PutLook(surface);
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
    // Written and erased before the real call, as with fonts: once freed, the address may belong
    // to a new texture.
    if (Out() && IdOf(texture)) {
        PutOp(kDestroy);
        Put(IdOf(texture));
        Ids().erase(texture);
    }
    real(texture);
}

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    REAL(SDL_SetRenderTarget);
    // A null texture, which sends drawing back to the window, is written as 0.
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
        // The presence bytes matter: a null centre makes SDL turn the picture about the middle of
        // dst, which a point of zeros would not.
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
        // Without indices the count is written as 0 whatever indexCount says, and no list follows.
        // A quad of 4 vertices and 6 indices writes both counts, then 4 vertices, then 6 ints.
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
    // The mode takes a whole int here and for textures, against the single byte PutLook writes.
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
    // No colour is stored: the clear uses the draw colour and target set by the entries before it,
    // so their order must stay that of the calls.
    if (Out()) PutOp(kClear);
    return real(renderer);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    REAL(SDL_RenderPresent);
    // Marks the end of a frame. Flushing here leaves every frame presented so far whole in the
    // file if the program is then killed.
    if (Out()) PutOp(kPresent), std::fflush(Out());
    real(renderer);
}

}  // extern "C"
