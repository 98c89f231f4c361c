/*
 * Turns a record of SDL calls back into the calls themselves. FromFile loads the whole record, and
 * Frame walks it: a one-byte code picks a case, and the case must read exactly that code's
 * arguments in their recorded order, since nothing between entries marks where the next one
 * starts. Objects live in maps under the record's numbers, and later entries find them there. The
 * window entry has to come before those that make or draw textures, because they use its renderer.
 */
#include "Replay.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "SdlCalls.h"

namespace FloorCalls {

Reader Reader::FromFile(const char* name) {
    std::ifstream file(name, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream's position is the file's size: a 5000-byte record gets a
    // 5000-byte buffer, filled after the seek back to 0. A file that cannot be opened gives an
    // empty Reader, which is done at once, so Frame returns false.
    std::vector<char> bytes(file ? static_cast<size_t>(file.tellg()) : 0);
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Reader(std::move(bytes));
}

// Textures go before the renderer that made them, and the renderer before its window. Closing
// fonts needs SDL_ttf still running, so a Replay has to be destroyed before TTF_Quit and SDL_Quit.
Replay::~Replay() {
    for (auto& [id, texture] : textures) SDL_DestroyTexture(texture);
    for (auto& [id, picture] : pictures) SDL_FreeSurface(picture);
    for (auto& [id, open] : fonts) TTF_CloseFont(open.font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

SDL_Texture* Replay::Texture(std::uint32_t id) const {
    const auto found = textures.find(id);
    return found == textures.end() ? nullptr : found->second;
}

// The pointer leads into the map and stays good while other fonts are added, until this id is
// erased. An id without an open font gives null.
Replay::OpenFont* Replay::Font(std::uint32_t id) {
    const auto found = fonts.find(id);
    return found == fonts.end() ? nullptr : &found->second;
}

namespace {

// A surface's blend mode and colour and alpha modulation, which a texture made from it takes on.
struct Look {
    std::uint8_t blend, r, g, b, a;
};
Look GetLook(Reader& in) {
    Look look{};
    look.blend = in.Get<std::uint8_t>(), look.r = in.Get<std::uint8_t>(), look.g = in.Get<std::uint8_t>();
    look.b = in.Get<std::uint8_t>(), look.a = in.Get<std::uint8_t>();
    return look;
}
void SetLook(SDL_Surface* surface, const Look& look) {
    SDL_SetSurfaceBlendMode(surface, static_cast<SDL_BlendMode>(look.blend));
    SDL_SetSurfaceColorMod(surface, look.r, look.g, look.b);
    SDL_SetSurfaceAlphaMod(surface, look.a);
}

// SDL_GetError also holds the messages of SDL_image and SDL_ttf. std::exit does not run the
// destructor of a Replay on the stack.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "floor_replay: %s %s: %s\n", what, detail.c_str(), SDL_GetError());
    std::exit(1);
}

}  // namespace

// The Reader's position and the maps outlast the call, so calling again with the same Reader goes
// on with the next frame.
bool Replay::Frame(Reader& in) {
    while (!in.done()) {
        const auto op = static_cast<Op>(in.Get<std::uint8_t>());
        switch (op) {
            case kHint: {
                const std::string name = in.GetText(), value = in.GetText();
                SDL_SetHint(name.c_str(), value.c_str());
                break;
            }
            case kWindow: {
                // Declarators are initialised from left to right, so w is read before h, as
                // recorded; the cases below rely on this too.
                const int w = in.Get<int>(), h = in.Get<int>();
                window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
                renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
                if (!renderer) Fail("no renderer", "");
                break;
            }
            case kFromSurface: {
                const auto id = in.Get<std::uint32_t>(), format = in.Get<std::uint32_t>();
                const int w = in.Get<int>(), h = in.Get<int>(), pitch = in.Get<int>();
                const Look look = GetLook(in);
                // The surface borrows the record's own bytes, pitch * h of them: a pitch of 400
                // and 50 rows take 20000. The texture gets its own copy, so the surface can be
                // freed straight after, which leaves the record's buffer alone.
                void* pixels = const_cast<char*>(in.Take(static_cast<size_t>(pitch) * static_cast<size_t>(h)));
                SDL_Surface* surface =
                    SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, SDL_BITSPERPIXEL(format), pitch, format);
                SetLook(surface, look);
                textures[id] = SDL_CreateTextureFromSurface(renderer, surface);
                SDL_FreeSurface(surface);
                break;
            }
            case kDecode: {
                const std::string file = in.GetText();
                // The entry carries no number, so it is counted here, before the insertion: with
                // two pictures held, this one is 3. That holds because Frame erases no pictures.
                const auto number = static_cast<std::uint32_t>(pictures.size() + 1);
                SDL_Surface* picture = IMG_Load(file.c_str());
                if (!picture) Fail("cannot decode", file);
                pictures[number] = picture;
                break;
            }
            case kFromDecoded: {
                const auto id = in.Get<std::uint32_t>(), number = in.Get<std::uint32_t>();
                const auto found = pictures.find(number);
                const Look look = GetLook(in);
                if (found == pictures.end()) Fail("no picture", std::to_string(number));
                SDL_Surface* picture = found->second;
                // Several textures can be made from one picture, so the look is set each time and
                // none carries over from the texture before.
                SetLook(picture, look);
                textures[id] = SDL_CreateTextureFromSurface(renderer, picture);
                break;
            }
            case kFont: {
                const auto id = in.Get<std::uint32_t>();
                const int size = in.Get<int>();
                const long index = in.Get<long>();
                const std::string file = in.GetText();
                TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, index);
                if (!font) Fail("cannot open", file);
                // The size and outline in force come first, then the wanted ones: a font opened at
                // 24 starts as 24, 0, 24, 0, so a text drawn right away needs no setter.
                fonts[id] = OpenFont{font, size, 0, size, 0};
                break;
            }
            case kFontSize: {
                OpenFont* font = Font(in.Get<std::uint32_t>());
                // Read even when the font is unknown, or the next code would be taken from the
                // middle of this entry.
                const int size = in.Get<int>();
                if (font) font->wantedSize = size;
                break;
            }
            case kFontOutline: {
                OpenFont* font = Font(in.Get<std::uint32_t>());
                const int outline = in.Get<int>();
                if (font) font->wantedOutline = outline;
                break;
            }
            case kFontHinting: {
                OpenFont* font = Font(in.Get<std::uint32_t>());
                const int hinting = in.Get<int>();
                if (font) TTF_SetFontHinting(font->font, hinting);
                break;
            }
            case kFontScript: {
                OpenFont* font = Font(in.Get<std::uint32_t>());
                const std::string script = in.GetText();
                if (font) TTF_SetFontScriptName(font->font, script.c_str());
                break;
            }
            case kFontDirection: {
                OpenFont* font = Font(in.Get<std::uint32_t>());
                const int direction = in.Get<int>();
                if (font) TTF_SetFontDirection(font->font, static_cast<TTF_Direction>(direction));
                break;
            }
            case kCloseFont: {
                const auto id = in.Get<std::uint32_t>();
                // Closed before the erase, which destroys the OpenFont this pointer leads to.
                if (OpenFont* font = Font(id)) TTF_CloseFont(font->font);
                fonts.erase(id);
                break;
            }
            case kText: {
                OpenFont* font = Font(in.Get<std::uint32_t>());
                SDL_Color color;
                color.r = in.Get<std::uint8_t>(), color.g = in.Get<std::uint8_t>(), color.b = in.Get<std::uint8_t>();
                color.a = in.Get<std::uint8_t>();
                const std::string text = in.GetText();
                // The letters are drawn as the program drew them; the picture they went into comes with the record.
                if (!font) break;
                // A change from 24 to 30 and back between two texts costs no call here. A size
                // SDL_ttf refuses is not noted as in force, so the next text tries it again.
                if (font->size != font->wantedSize && TTF_SetFontSize(font->font, font->wantedSize) == 0)
                    font->size = font->wantedSize;
                if (font->outline != font->wantedOutline)
                    TTF_SetFontOutline(font->font, font->outline = font->wantedOutline);
                // Only the work of rendering is wanted, so the surface is dropped at once;
                // SDL_FreeSurface accepts the null of a failed rendering.
                SDL_FreeSurface(TTF_RenderUTF8_Blended(font->font, text.c_str(), color));
                break;
            }
            case kCreate: {
                const auto id = in.Get<std::uint32_t>(), format = in.Get<std::uint32_t>();
                const int access = in.Get<int>(), w = in.Get<int>(), h = in.Get<int>();
                textures[id] = SDL_CreateTexture(renderer, format, access, w, h);
                break;
            }
            case kDestroy: {
                const auto id = in.Get<std::uint32_t>();
                SDL_DestroyTexture(Texture(id));
                // Without the erase the destructor would destroy the texture a second time.
                textures.erase(id);
                break;
            }
            case kTarget:
                // Id 0 is not among the textures, so it gives null, which SDL takes as the window.
                SDL_SetRenderTarget(renderer, Texture(in.Get<std::uint32_t>()));
                break;
            case kCopy: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                SDL_Rect src, dst;
                // GetOptional reads the rectangle even when its flag is 0 and then returns null,
                // which means the whole texture for s and the whole target for d.
                const SDL_Rect* s = in.GetOptional(src);
                const SDL_Rect* d = in.GetOptional(dst);
                SDL_RenderCopy(renderer, t, s, d);
                break;
            }
            case kCopyExF: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                SDL_Rect src;
                SDL_FRect dst;
                SDL_FPoint centre;
                const SDL_Rect* s = in.GetOptional(src);
                const SDL_FRect* d = in.GetOptional(dst);
                const double angle = in.Get<double>();
                const SDL_FPoint* c = in.GetOptional(centre);
                const auto flip = static_cast<SDL_RendererFlip>(in.Get<int>());
                SDL_RenderCopyExF(renderer, t, s, d, angle, c, flip);
                break;
            }
            case kFillF: {
                SDL_FRect rect;
                const SDL_FRect* r = in.GetOptional(rect);
                SDL_RenderFillRectF(renderer, r);
                break;
            }
            case kGeometry: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                const int count = in.Get<int>();
                vertices.resize(static_cast<size_t>(count));
                // Copied out because an entry can start at any byte, while SDL_Vertex and int need
                // alignment. The vectors are members, so their memory is reused.
                std::memcpy(vertices.data(), in.Take(sizeof(SDL_Vertex) * vertices.size()),
                            sizeof(SDL_Vertex) * vertices.size());
                const int listed = in.Get<int>();
                indices.resize(static_cast<size_t>(listed));
                std::memcpy(indices.data(), in.Take(sizeof(int) * indices.size()), sizeof(int) * indices.size());
                // Without indices SDL takes the vertices three by three: 6 vertices and no index
                // make two triangles, as do 4 vertices with 6 indices.
                SDL_RenderGeometry(renderer, t, vertices.data(), count, listed ? indices.data() : nullptr, listed);
                break;
            }
            case kDrawColor: {
                // Only one Get may stay among the call's arguments, whose order of evaluation is
                // not fixed.
                const auto r = in.Get<std::uint8_t>(), g = in.Get<std::uint8_t>(), b = in.Get<std::uint8_t>();
                SDL_SetRenderDrawColor(renderer, r, g, b, in.Get<std::uint8_t>());
                break;
            }
            case kDrawBlend:
                SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(in.Get<int>()));
                break;
            case kTextureBlend: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(in.Get<int>()));
                break;
            }
            case kTextureColor: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                const auto r = in.Get<std::uint8_t>(), g = in.Get<std::uint8_t>();
                SDL_SetTextureColorMod(t, r, g, in.Get<std::uint8_t>());
                break;
            }
            case kTextureAlpha: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                SDL_SetTextureAlphaMod(t, in.Get<std::uint8_t>());
                break;
            }
            case kTextureScale: {
                SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(in.Get<int>()));
                break;
            }
            case kClear:
                SDL_RenderClear(renderer);
                break;
            case kPresent:
                SDL_RenderPresent(renderer);
                return true;
            default:
                // The code byte is already read, so its own place is one back: a bad first byte is
                // reported as byte 0.
                std::fprintf(stderr, "floor_replay: unknown call %d at byte %zu\n", op, in.position() - 1);
                std::exit(1);
        }
    }
    return false;
}

}  // namespace FloorCalls
