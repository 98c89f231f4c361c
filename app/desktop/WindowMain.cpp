#include "app/desktop/WindowMain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <tuple>

#include "app/desktop/DesktopPlatform.h"
#include "platform/Log.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screen.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlClipboard.h"
#include "scene/Game.h"

namespace Quillon::Lustra {
namespace {

// Reports the frame rate and the busy time of a frame (events, game, drawing, presenting) every few seconds,
// seen with --verbose.
class FrameMeter {
public:
    void Add(double frameSeconds, double workSeconds, bool drawnFrame) {
        ++frames;
        drawn += drawnFrame ? 1 : 0;
        elapsed += frameSeconds;
        work += workSeconds;
        worst = std::max(worst, workSeconds);
        if (elapsed < 5) return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "window: %.1f frames a second, %.1f drawn; busy %.2f ms a frame on average, %.2f ms at most",
                      frames / elapsed, drawn / elapsed, 1000 * work / frames, 1000 * worst);
        Engine::Log::Info(line);
        *this = FrameMeter();
    }

private:
    int frames = 0, drawn = 0;
    double elapsed = 0, work = 0, worst = 0;
};

// With LUSTRA_FIRST_FRAME_STAMP set, the wall clock at the first presented frame ("first") and at the first one in
// which a press works ("usable": the loading window has closed) goes to the standard output, so bench/run.sh can
// time exec to either apart from exec to exit.
void StampFrame(const char* which) {
    if (!std::getenv("LUSTRA_FIRST_FRAME_STAMP")) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%s frame presented at %lld ns\n", which,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

// The insets given in screen points, in the window's pixels (twice as many on a display of double density).
Engine::SafeArea InPixels(Engine::SafeArea points, const Engine::Sdl::Screen::Options& window,
                          const Engine::Sdl::Screen& screen) {
    const int width = std::max(1, window.width), height = std::max(1, window.height);
    const auto across = [&](int inset) { return inset * screen.pixelWidth() / width; };
    const auto down = [&](int inset) { return inset * screen.pixelHeight() / height; };
    return {down(points.top), across(points.right), down(points.bottom), across(points.left)};
}

}  // namespace

int RunWindow(const Arguments& arguments, const std::string& assetDir) {
    Engine::Sdl::Screen::Options window;
    if (arguments.screen) std::tie(window.width, window.height) = *arguments.screen;
    const auto screen = Engine::Sdl::Screen::Open(window);
    if (!screen) {
        std::cerr << "lustra: cannot open the game window (see above); --headless runs without one\n";
        return 4;
    }
    Engine::Sdl::SdlAudio audio(assetDir + "/sounds");
    audio.Hold();  // the start-up's music is read once its first frame is on the screen
    DesktopPlatform platform(arguments.dataDir, arguments.clock);
    Engine::Sdl::SdlClipboard clipboard;
    platform.share().clipboard = &clipboard;
    Engine::Platform parts = platform.With(audio, nullptr, assetDir);
    parts.safeArea = InPixels(arguments.safeArea, window, *screen);
    Game game(parts, screen->pixelWidth(), screen->pixelHeight());
    Engine::Runtime& rt = game.runtime();
    Engine::Sdl::SceneRenderer renderer(screen->renderer(), rt);
    double last = Engine::Sdl::FramePacer::Now();
    FrameMeter meter;
    Engine::Sdl::FramePacer pacer;
    double nextReminderCheck = 0;
    bool usable = false;  // a frame in which a press works has been presented
    for (int frame = 0; arguments.frames == 0 || frame < arguments.frames; ++frame) {
        const double start = Engine::Sdl::FramePacer::Now();
        const Engine::Sdl::Screen::Changes changes = screen->PumpEvents(rt);
        if (changes.resized) rt.SetScreenSize(screen->pixelWidth(), screen->pixelHeight());
        if (changes.targetsLost) renderer.LoseLayer();
        if (changes.exposed) renderer.Invalidate();
        if (rt.quitRequested()) break;
        // A long stall (a dragged window, a debugger) counts as a tenth of a second, as a phone would see it.
        const double dt = std::min(0.1, start - last);
        last = start;
        game.Frame(dt);
        // Reminders set on leaving fall due while the window is minimised; once a second is soon enough.
        if (start >= nextReminderCheck) {
            platform.DeliverDueReminders();
            nextReminderCheck = start + 1;
        }
        // A frame that shows just what the last one showed is neither drawn nor presented: the timers, pulses and
        // counters above still ran, and the next change is drawn on its own frame.
        const bool drawn = renderer.Draw();
        if (drawn) screen->Present(renderer.drawnBoxes());
        if (frame == 0) StampFrame("first");
        if (!usable && game.TakesPresses()) {
            usable = true;
            StampFrame("usable");
        }
        if (frame == 0) audio.Release();
        meter.Add(dt, Engine::Sdl::FramePacer::Now() - start, drawn);
        pacer.Wait(rt.targetFrameRate);
    }
    rt.Quit();
    audio.LeaveDeviceToExit();  // the window's run ends the process
    if (arguments.screenshot.empty()) return 0;
    renderer.Invalidate();
    renderer.Draw();  // the screenshot shows the scene as the quit left it
    return screen->SavePng(arguments.screenshot) ? 0 : 1;
}

}  // namespace Quillon::Lustra
