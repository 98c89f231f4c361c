// The floor of the game's frames: a plain SDL2 program that makes exactly the drawing calls a recorded run made
// (floor_record), in a window of the same size on the software renderer. The frames up to WARM are replayed
// untimed (the textures made at start-up, the first frames' copies); then each later frame is timed from its
// first call to the end of its present. Prints the median milliseconds of a frame.
//
//   floor_replay RECORD [WARM]
//
// Under callgrind, --toggle-collect=ReplayFrames counts the timed frames only.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Replay.h"

namespace {

using namespace FloorCalls;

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
    Reader in = Reader::FromFile(argv[1]);
    // Frames go straight to the window, never through an OpenGL texture, as in the game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    {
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
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
