// The floor of one of the game's frames on SDL's software renderer: a scene of the game's shape at the game's sizes
// (an opaque full-screen background, 30 panels, 20 jewels, 40 texts), every texture made at its drawn size
// beforehand. With `window`, a window is open over it: the least that costs, one blended shade over the whole
// screen and the window's panel. Prints the median time of a frame (drawing and presenting).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Prepared {
    SDL_Texture* texture = nullptr;
    SDL_Rect at{};
};

// A picture scaled once to the size it is drawn at.
SDL_Texture* Scaled(SDL_Renderer* renderer, const std::string& file, int w, int h) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* source = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (source && sized && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0)
        texture = SDL_CreateTextureFromSurface(renderer, sized);
    SDL_FreeSurface(sized);
    SDL_FreeSurface(source);
    SDL_FreeSurface(loaded);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: floor_frame PICTURE-DIR FONT.ttf WIDTH [FRAMES [window]]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int width = std::atoi(argv[3]), height = width * 16 / 9, frames = argc > 4 ? std::atoi(argv[4]) : 300;
    const bool windowOpen = argc > 5 && std::string(argv[5]) == "window";
    const float k = static_cast<float>(width) / 540.0f;  // the game's sizes are given for the 540-wide window
    const auto px = [k](float v) { return static_cast<int>(v * k); };
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Frames go straight to the window, never through an OpenGL texture, as in the game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[2], px(26));
    if (!renderer || !font) return 1;

    SDL_Texture* background = Scaled(renderer, dir + "/bg_main.png", width, height);
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    std::vector<Prepared> items;
    // Board slots and bars: 30 panels in a grid of five columns.
    const int panelW = px(100), panelH = px(100);
    SDL_Texture* panel = Scaled(renderer, dir + "/panel.png", panelW, panelH);
    for (int i = 0; i < 30; ++i)
        items.push_back({panel, {px(8) + (i % 5) * px(106), px(120) + (i / 5) * px(110), panelW, panelH}});
    // Jewels of the game's drawn size, each level its own picture.
    const int jewel = px(110);
    for (int i = 0; i < 20; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/jewel_%02d.png", i + 1);
        items.push_back({Scaled(renderer, dir + name, jewel, jewel),
                         {px(3) + (i % 5) * px(106), px(115) + (i / 5) * px(110), jewel, jewel}});
    }
    for (int i = 0; i < 40; ++i) {
        const std::string words = std::to_string(1000 + 37 * i) + " coins";
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, words.c_str(), SDL_Color{255, 240, 200, 255});
        if (!line) return 1;
        items.push_back({SDL_CreateTextureFromSurface(renderer, line),
                         {px(10) + (i % 4) * px(130), px(40) + (i / 4) * px(90), line->w, line->h}});
        SDL_FreeSurface(line);
    }
    // The window's panel, as wide as the game's windows and drawn over the shade.
    const SDL_Rect panelAt{px(45), px(150), px(450), px(650)};
    SDL_Texture* windowPanel = windowOpen ? Scaled(renderer, dir + "/panel.png", panelAt.w, panelAt.h) : nullptr;
    for (const Prepared& item : items)
        if (!item.texture) return 1;
    if (windowOpen && !windowPanel) return 1;

    std::vector<double> ms;
    const double tick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    for (int f = 0; f < frames + 10; ++f) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (const Prepared& item : items) SDL_RenderCopy(renderer, item.texture, nullptr, &item.at);
        if (windowOpen) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
            SDL_RenderFillRect(renderer, nullptr);
            SDL_RenderCopy(renderer, windowPanel, nullptr, &panelAt);
        }
        SDL_RenderPresent(renderer);
        if (f >= 10) ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * tick);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.2f\n", ms[ms.size() / 2]);
    SDL_Quit();
    return 0;
}
