// The hitch of a window's first show on the SDL backend (offscreen driver, software renderer): the 20-slot board
// as lustra_frames draws it, then one press that opens a window, and the frames that follow timed one by one.
// Prints the first frame after the press, the slowest of the first FRAMES, and the median of the last half of them
// (the window open, its pictures and texts made): the first frame less that median is the hitch.
//
//   lustra_first_show PRESS WIDTH [FRAMES]
//
// PRESS is a driver press ("MainUIManager.ShowJewelShop"); the height is 16:9 of the width. Under callgrind,
// --toggle-collect=ShowFrames counts the timed frames only.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// The window's own frames: only where they changed, as the window draws them.
__attribute__((noinline)) std::vector<double> ShowFrames(Engine::Runtime& rt, Engine::Sdl::OffscreenView& view,
                                                         int count) {
    std::vector<double> millis;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        rt.Frame(1.0 / 60);
        view.sceneRenderer()->Draw();
        view.screenShown()->Present();
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return millis;
}

__attribute__((noinline)) void Settle(Engine::Runtime& rt, Engine::Sdl::OffscreenView& view, int count) {
    for (int i = 0; i < count; ++i) {
        rt.Frame(1.0 / 60);
        view.sceneRenderer()->Draw();
        view.screenShown()->Present();
    }
}

bool Run(Quillon::Lustra::DriverContext& context, const std::string& script, std::ostringstream& err) {
    std::istringstream lines(script);
    return Quillon::Lustra::RunScript(context, lines) && err.str().empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lustra_first_show PRESS WIDTH [FRAMES]\n");
        return 2;
    }
    const std::string press = argv[1];
    const int width = std::atoi(argv[2]);
    const int count = std::max(2, argc > 3 ? std::atoi(argv[3]) : 40);
    LustraBench::Offscreen();
    LustraBench::BenchGame game(20, width, width * 16 / 9);
    std::ostringstream out, err;
    Quillon::Lustra::DriverContext context{*game, out, err};
    if (!Run(context, LustraBench::kBoardAlone, err)) {
        std::cerr << "lustra_first_show: the scene could not be set: " << err.str();
        return 1;
    }
    Engine::Sdl::OffscreenView view(game->runtime());
    if (!view.isOpen()) {
        std::cerr << "lustra_first_show: no offscreen renderer\n";
        return 1;
    }
    Settle(game->runtime(), view, 60);  // the board drawn and settled
    if (!Run(context, "press " + press + "\n", err)) {
        std::cerr << "lustra_first_show: " << press << " did not press: " << err.str();
        return 1;
    }
    std::vector<double> millis = ShowFrames(game->runtime(), view, count);
    const double first = millis.front(), slowest = *std::max_element(millis.begin(), millis.end());
    std::vector<double> settled(millis.begin() + count / 2, millis.end());
    std::sort(settled.begin(), settled.end());
    std::printf("%.3f %.3f %.3f\n", first, slowest, settled[settled.size() / 2]);
    return 0;
}
