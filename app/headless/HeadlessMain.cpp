/*
 * Turns the parsed arguments into a headless game, feeds it the driver script from a file or the
 * standard input, and ends with a screenshot if one is named. The exit status joins both results:
 * 0 when script and screenshot succeed, otherwise 1.
 */
#include "app/headless/HeadlessMain.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <tuple>

#include "app/Driver.h"
#include "app/ScreenCommands.h"
#include "app/headless/HeadlessGame.h"
#ifdef LUSTRA_HAS_SDL
#include "platform/sdl/OffscreenView.h"
#endif

namespace Quillon::Lustra {
namespace {

bool RunScriptOf(const Arguments& a, HeadlessGame& game) {
    DriverContext context{game, std::cout, std::cerr};
    if (a.script == "-") return RunScript(context, std::cin);
    // No script counts as success, so a run can just build the game and take its screenshot.
    if (a.script.empty()) return true;
    std::ifstream file(a.script);
    if (!file) {
        std::cerr << "error: cannot read script " << a.script << "\n";
        return false;
    }
    return RunScript(context, file);
}

// Screenshots of a headless run are drawn on SDL's offscreen driver when the build has it.
std::unique_ptr<Engine::FrameCapture> FrameCaptureOfThisBuild() {
#ifdef LUSTRA_HAS_SDL
    return std::make_unique<Engine::Sdl::OffscreenCapture>();
#else
    return nullptr;
#endif
}

}  // namespace

int RunHeadless(const Arguments& a, const std::string& assetDir) {
    // Declared before the game, which gets only a raw pointer to it, so the capture is destroyed
    // after the game.
    const auto capture = FrameCaptureOfThisBuild();
    HeadlessGame::Options options;
    options.dataDir = a.dataDir;
    options.clock = a.clock;
    options.assetDir = assetDir;
    options.capture = capture.get();
    if (a.screen) std::tie(options.screenWidth, options.screenHeight) = *a.screen;
    options.safeArea = a.safeArea;
    HeadlessGame game(options);
    const bool ok = RunScriptOf(a, game);
    if (a.screenshot.empty()) return ok ? 0 : 1;
    // Taken even after a failed script, though the status is then 1 whatever the screenshot gives.
    const bool shot = WriteScreenshot(game.runtime(), a.screenshot, std::cerr);
    return ok && shot ? 0 : 1;
}

}  // namespace Quillon::Lustra
