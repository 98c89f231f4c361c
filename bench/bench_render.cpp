// Logic plus drawing and presenting on the SDL backend (offscreen driver, software renderer), with a busy full board.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchGame.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

// Arguments: slots, then the screen width (the height is 16:9 of it; 540 is the window's default size).
void FrameWithDrawing(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int width = static_cast<int>(state.range(1));
    LustraBench::BenchGame game(static_cast<int>(state.range(0)), width, width * 16 / 9);
    game.MakeBusy();
    Engine::Sdl::OffscreenView view(game->runtime());
    if (!view.isOpen()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    auto& rt = game->runtime();
    view.sceneRenderer()->Draw();  // fills the texture and text caches, as the first frame does
    unsigned long frame = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        if (++frame % 60 == 0) game.MakeFlyAgain();
        rt.Frame(1.0 / 60);
        view.sceneRenderer()->Invalidate();  // every frame drawn, still or not: this measures drawing
        view.sceneRenderer()->Draw();
        view.screenShown()->Present();  // as the window does; it also runs the drawing SDL has queued
    }
}
BENCHMARK(FrameWithDrawing)->ArgsProduct({{4, 8, 12, 16, 20}, {540}})->Args({20, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
