// The floor of the game's start-up: a plain SDL2 program doing the work of the game's first frame and nothing of
// the game. It replays a record of the game's run up to its first present (floor_record with LUSTRA_RECORD_SOURCES
// set): the same pictures decoded from the same files, the same fonts opened and the same texts drawn with them,
// every texture made (from its decoded picture when the game uploaded the picture's own pixels, otherwise from the
// recorded pixels) and every drawing call of that frame. Prints when its first frame was presented, as the game
// does.
//
//   floor_startup RECORD
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <ctime>

#include "Replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_startup RECORD\n");
        return 2;
    }
    FloorCalls::Reader in = FloorCalls::Reader::FromFile(argv[1]);
    // Frames go straight to the window, never through an OpenGL texture, as in the game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    bool presented = false;
    {
        FloorCalls::Replay replay;
        presented = replay.Frame(in);
        if (presented) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first frame presented at %lld ns\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        } else {
            std::fprintf(stderr, "floor_startup: the record holds no frame\n");
        }
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return presented ? 0 : 1;
}
