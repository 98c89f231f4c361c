// The old floor of the game's start-up, kept so its figure stands beside floor_startup's: a 540x960 window on SDL's
// software renderer showing the pictures given (those the game's first frame decodes) and one line of text once:
// each picture decoded into a texture and drawn at its own size, the first over the whole window. It draws far less
// than the game's first frame does. Prints when its first frame was presented, as the game does.
//
//   floor_pictures FONT PICTURE...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <ctime>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: floor_pictures FONT.ttf PICTURE.png...\n");
        return 2;
    }
    // Frames go straight to the window, never through an OpenGL texture, as in the game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    std::vector<SDL_Texture*> pictures;
    for (int i = 2; i < argc; ++i) {
        SDL_Texture* picture = IMG_LoadTexture(renderer, argv[i]);
        if (!picture) return 1;
        pictures.push_back(picture);
    }
    TTF_Font* font = TTF_OpenFont(argv[1], 32);
    if (!font) return 1;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Lustra 1,234,567", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_RenderCopy(renderer, pictures[0], nullptr, nullptr);
    for (size_t i = 1; i < pictures.size(); ++i) {
        SDL_Rect at{0, 0, 0, 0};
        SDL_QueryTexture(pictures[i], nullptr, nullptr, &at.w, &at.h);
        SDL_RenderCopy(renderer, pictures[i], nullptr, &at);
    }
    if (text) {
        const SDL_Rect at{20, 20, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("first frame presented at %lld ns\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    SDL_FreeSurface(line);
    SDL_DestroyTexture(text);
    for (SDL_Texture* picture : pictures) SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
