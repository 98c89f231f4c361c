// The game's frames on the SDL backend (offscreen driver, software renderer) in one of the scenes the floor of
// frames replays: logic, drawing and present, as the window makes them. Prints the median milliseconds of a frame
// after the first WARM; run under floor_record, the same frames are recorded for floor_replay.
//
//   lustra_frames main|statistics WIDTH [FRAMES [WARM]]
//
// main: a 20-slot board, every jewel pulsing, no window open (the consent answered, the daily reward and the
// offline earnings taken); statistics: the same with the statistics window open over it. The height is 16:9 of
// the width. Under callgrind, --toggle-collect=DrawFrames counts the timed frames only.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/Driver.h"
#include "platform/Log.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

struct Frames {
    Engine::Runtime& rt;
    Engine::Sdl::OffscreenView& view;
    void One() {
        rt.Frame(1.0 / 60);
        // Every frame drawn, as the recorded floor drew them: this measures what a drawn frame costs.
        view.sceneRenderer()->Invalidate();
        view.sceneRenderer()->Draw();
        view.screenShown()->Present();
    }
};

__attribute__((noinline)) std::vector<double> DrawFrames(Frames& frames, int count) {
    std::vector<double> millis;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frames.One();
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return millis;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "main") != 0 && std::strcmp(argv[1], "statistics") != 0)) {
        std::fprintf(stderr, "usage: lustra_frames main|statistics WIDTH [FRAMES [WARM]]\n");
        return 2;
    }
    const bool statistics = std::strcmp(argv[1], "statistics") == 0;
    const int width = std::atoi(argv[2]);
    const int count = argc > 3 ? std::atoi(argv[3]) : 300;
    const int warm = argc > 4 ? std::atoi(argv[4]) : 60;
    LustraBench::Offscreen();
    LustraBench::BenchGame game(20, width, width * 16 / 9);
    std::ostringstream out, err;
    Quillon::Lustra::DriverContext context{*game, out, err};
    std::istringstream lines(std::string(LustraBench::kBoardAlone) +
                             (statistics ? "press MainUIManager.ShowCauseInfo\nadvance 1\n" : ""));
    if (!Quillon::Lustra::RunScript(context, lines) || !err.str().empty()) {
        std::cerr << "lustra_frames: the scene could not be set: " << err.str();
        return 1;
    }
    Engine::Sdl::OffscreenView view(game->runtime());
    if (!view.isOpen()) {
        std::fprintf(stderr, "lustra_frames: no offscreen renderer\n");
        return 1;
    }
    Frames frames{game->runtime(), view};
    for (int i = 0; i < warm; ++i) frames.One();
    std::vector<double> millis = DrawFrames(frames, count);
    std::sort(millis.begin(), millis.end());
    std::printf("%.3f\n", millis[millis.size() / 2]);
    return 0;
}
