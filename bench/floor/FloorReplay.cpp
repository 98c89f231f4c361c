// The floor of the game's frames: a plain SDL2 program that makes exactly the drawing calls a recorded run made
// (floor_record), in a window of the same size on the software renderer. The frames up to WARM are replayed
// untimed (the textures made at start-up, the first frames' copies); then each later frame is timed from its
// first call to the end of its present. Prints the median milliseconds of a frame.
//
//   floor_replay RECORD [WARM]
//
// Under callgrind, --toggle-collect=ReplayFrames counts the timed frames only.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "SdlCalls.h"

namespace {

using namespace FloorCalls;

class Reader {
public:
    explicit Reader(std::vector<char> bytes) : data(std::move(bytes)) {}
    bool done() const { return at >= data.size(); }
    template <class T>
    T Get() {
        T value{};
        std::memcpy(&value, data.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }
    template <class T>
    const T* GetOptional(T& slot) {
        const bool has = Get<std::uint8_t>() != 0;
        slot = Get<T>();
        return has ? &slot : nullptr;
    }
    const char* Take(size_t bytes) {
        const char* p = data.data() + at;
        at += bytes;
        return p;
    }
    size_t position() const { return at; }
    void Seek(size_t to) { at = to; }

private:
    std::vector<char> data;
    size_t at = 0;
};

struct Replay {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::uint32_t, SDL_Texture*> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    SDL_Texture* Texture(std::uint32_t id) {
        const auto found = textures.find(id);
        return found == textures.end() ? nullptr : found->second;
    }

    // Makes the calls of one frame, up to and including its present; false at the end of the record.
    bool Frame(Reader& in) {
        while (!in.done()) {
            const auto op = static_cast<Op>(in.Get<std::uint8_t>());
            switch (op) {
                case kHint: {
                    std::string text[2];
                    for (std::string& t : text) {
                        const auto length = in.Get<std::uint32_t>();
                        t.assign(in.Take(length), length);
                    }
                    SDL_SetHint(text[0].c_str(), text[1].c_str());
                    break;
                }
                case kWindow: {
                    const int w = in.Get<int>(), h = in.Get<int>();
                    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
                    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
                    if (!renderer) {
                        std::fprintf(stderr, "floor_replay: no renderer: %s\n", SDL_GetError());
                        std::exit(1);
                    }
                    break;
                }
                case kFromSurface: {
                    const auto id = in.Get<std::uint32_t>(), format = in.Get<std::uint32_t>();
                    const int w = in.Get<int>(), h = in.Get<int>(), pitch = in.Get<int>();
                    const auto blend = in.Get<std::uint8_t>();
                    const auto r = in.Get<std::uint8_t>(), g = in.Get<std::uint8_t>(), b = in.Get<std::uint8_t>();
                    const auto a = in.Get<std::uint8_t>();
                    void* pixels = const_cast<char*>(in.Take(static_cast<size_t>(pitch) * static_cast<size_t>(h)));
                    SDL_Surface* surface =
                        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, SDL_BITSPERPIXEL(format), pitch, format);
                    SDL_SetSurfaceBlendMode(surface, static_cast<SDL_BlendMode>(blend));
                    SDL_SetSurfaceColorMod(surface, r, g, b);
                    SDL_SetSurfaceAlphaMod(surface, a);
                    textures[id] = SDL_CreateTextureFromSurface(renderer, surface);
                    SDL_FreeSurface(surface);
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
                    textures.erase(id);
                    break;
                }
                case kTarget:
                    SDL_SetRenderTarget(renderer, Texture(in.Get<std::uint32_t>()));
                    break;
                case kCopy: {
                    SDL_Texture* t = Texture(in.Get<std::uint32_t>());
                    SDL_Rect src, dst;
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
                    std::memcpy(vertices.data(), in.Take(sizeof(SDL_Vertex) * vertices.size()),
                                sizeof(SDL_Vertex) * vertices.size());
                    const int listed = in.Get<int>();
                    indices.resize(static_cast<size_t>(listed));
                    std::memcpy(indices.data(), in.Take(sizeof(int) * indices.size()), sizeof(int) * indices.size());
                    SDL_RenderGeometry(renderer, t, vertices.data(), count, listed ? indices.data() : nullptr, listed);
                    break;
                }
                case kDrawColor: {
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
                    std::fprintf(stderr, "floor_replay: unknown call %d at byte %zu\n", op, in.position() - 1);
                    std::exit(1);
            }
        }
        return false;
    }
};

// The timed frames, kept in a function of their own so callgrind can count them alone.
__attribute__((noinline)) std::vector<double> ReplayFrames(Replay& replay, Reader& in) {
    std::vector<double> millis;
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        if (!replay.Frame(in)) break;
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return millis;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor_replay RECORD [WARM-FRAMES]\n");
        return 2;
    }
    const int warm = argc > 2 ? std::atoi(argv[2]) : 60;
    std::ifstream file(argv[1], std::ios::binary);
    Reader in(std::vector<char>(std::istreambuf_iterator<char>(file), {}));
    // Frames go straight to the window, never through an OpenGL texture, as in the game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    Replay replay;
    for (int i = 0; i < warm; ++i)
        if (!replay.Frame(in)) {
            std::fprintf(stderr, "floor_replay: the record has only %d frames\n", i);
            return 1;
        }
    std::vector<double> millis = ReplayFrames(replay, in);
    if (millis.empty()) return 1;
    std::sort(millis.begin(), millis.end());
    std::printf("%.3f\n", millis[millis.size() / 2]);
    for (auto& [id, texture] : replay.textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(replay.renderer);
    SDL_DestroyWindow(replay.window);
    SDL_Quit();
    return 0;
}
