// Starts Lustra: in a window, or headless under the automation driver.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "app/Driver.h"
#include "app/ScreenCommands.h"
#include "board/PillowsManager.h"
#include "core/CanvasFit.h"
#include "economy/MainUIManager.h"
#include "localization/ISILocalization.h"
#include "platform/Log.h"
#include "scene/Game.h"
#ifdef LUSTRA_HAS_SDL
#include <SDL.h>

#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screen.h"
#include "platform/sdl/SdlAudio.h"
#endif

namespace {

struct Arguments {
    bool headless = false;
    std::string dataDir;
    std::optional<double> clock;
    std::string script;
    std::string screenshot;
    std::optional<std::pair<int, int>> screen;  // width, height
    int frames = 0;  // window: quit after this many presented frames (0: play until closed)
    bool verbose = false;
};

// "540x960" as a width and a height, each at least 64.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    const auto [afterW, errorW] = std::from_chars(text.data(), end, w);
    if (errorW != std::errc() || afterW == end || *afterW != 'x') return std::nullopt;
    const auto [afterH, errorH] = std::from_chars(afterW + 1, end, h);
    if (errorH != std::errc() || afterH != end || w < 64 || h < 64) return std::nullopt;
    return std::pair{w, h};
}

void Usage() {
    std::cerr << "usage: lustra [--headless] [--data-dir DIR] [--clock SECONDS] [--script FILE|-] "
                 "[--screenshot FILE] [--screen WxH] [--frames N] [--verbose]\n";
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--verbose") {
            a.verbose = true;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot" || arg == "--clock" ||
                   arg == "--screen" || arg == "--frames") {
            const auto v = value();
            if (!v) {
                std::cerr << "error: " << arg << " needs a value\n";
                return std::nullopt;
            }
            if (arg == "--data-dir") a.dataDir = *v;
            if (arg == "--script") a.script = *v;
            if (arg == "--screenshot") a.screenshot = *v;
            if (arg == "--screen") {
                a.screen = ParseSize(*v);
                if (!a.screen) {
                    std::cerr << "error: --screen needs a size such as 540x960, not '" << *v << "'\n";
                    return std::nullopt;
                }
            }
            if (arg == "--frames") {
                const auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), a.frames);
                if (error != std::errc() || end != v->data() + v->size() || a.frames < 1) {
                    std::cerr << "error: --frames needs a whole number above 0, not '" << *v << "'\n";
                    return std::nullopt;
                }
            }
            if (arg == "--clock") {
                double seconds = 0;
                const auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), seconds);
                if (error != std::errc() || end != v->data() + v->size() || !std::isfinite(seconds)) {
                    std::cerr << "error: --clock needs a number of seconds, not '" << *v << "'\n";
                    return std::nullopt;
                }
                a.clock = seconds;
            }
        } else {
            std::cerr << "error: unknown option '" << arg << "'\n";
            return std::nullopt;
        }
    }
    return a;
}

// The assets folder sits beside the executable; LUSTRA_ASSETS points elsewhere.
std::string AssetDir(const char* argv0) {
    if (const char* env = std::getenv("LUSTRA_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const auto base = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    return (base / "assets").string();
}

Quillon::Lustra::Game::Options GameOptions(const Arguments& a, const std::string& assets) {
    Quillon::Lustra::Game::Options options;
    options.dataDir = a.dataDir;
    options.clock = a.clock;
    options.assetDir = assets;
    if (a.screen) std::tie(options.screenWidth, options.screenHeight) = *a.screen;
    return options;
}

bool RunScriptOf(const Arguments& a, Quillon::Lustra::Game& game) {
    Quillon::Lustra::DriverContext context{game, std::cout, std::cerr};
    if (a.script == "-") return Quillon::Lustra::RunScript(context, std::cin);
    if (a.script.empty()) return true;
    std::ifstream file(a.script);
    if (!file) {
        std::cerr << "error: cannot read script " << a.script << "\n";
        return false;
    }
    return Quillon::Lustra::RunScript(context, file);
}

#ifdef LUSTRA_HAS_SDL

// Chinese characters take the regional form of the chosen language; the texts themselves settle other scripts.
void FollowLanguage(Engine::Sdl::SceneRenderer& renderer) {
    using Engine::Sdl::CjkVariant;
    using Quillon::Localization::ISILocalization;
    using Quillon::Localization::Language;
    const Language language = ISILocalization::IsInitialized() ? ISILocalization::CurrentLanguage() : Language::English;
    CjkVariant& variant = renderer.textures().painter().cjkFallback;
    variant = language == Language::ChineseTW  ? CjkVariant::TraditionalChinese
              : language == Language::Japanese ? CjkVariant::Japanese
              : language == Language::Korean   ? CjkVariant::Korean
                                               : CjkVariant::SimplifiedChinese;
}

// Screenshots of a headless run draw on SDL's offscreen driver, opened on the first one.
class OffscreenFrames {
public:
    OffscreenFrames() {
        Quillon::Lustra::SetFrameWriter([this](Quillon::Lustra::Game& game, const std::string& file) {
            if (!view) view = std::make_unique<Engine::Sdl::OffscreenView>(game.runtime());
            if (view->sceneRenderer()) FollowLanguage(*view->sceneRenderer());
            return view->SavePng(file);
        });
    }
    ~OffscreenFrames() { Quillon::Lustra::SetFrameWriter(nullptr); }
    OffscreenFrames(const OffscreenFrames&) = delete;
    OffscreenFrames& operator=(const OffscreenFrames&) = delete;

private:
    std::unique_ptr<Engine::Sdl::OffscreenView> view;
};

// A resized window: the canvas fit, the button rows and the board camera follow the new proportions.
void FitScreen(Engine::Runtime& rt, int width, int height) {
    using namespace Quillon::Lustra;
    if (width <= 0 || height <= 0) return;
    rt.SetScreenSize(width, height);
    if (auto* fit = rt.scene.FindComponent<UniversalPlugins::CommonToolComponents::CanvasFit>()) fit->Start();
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    MainUIManager::instance->SystemNum = ratio;
    PillowsManager::instance->SystemNum = ratio;
    MainUIManager::instance->SetMainUI();
    PillowsManager::instance->UpdatePillowPosition();
}

// Waits out what is left of this frame's share of a second, for renderers without vsync: a coarse sleep, then a
// short spin to the exact end, so the rate neither drifts above the target nor falls below it.
void HoldFrameRate(Uint64 frameStart, int framesPerSecond) {
    const Uint64 end = frameStart + SDL_GetPerformanceFrequency() / static_cast<Uint64>(framesPerSecond);
    const auto left = [end] {
        const Uint64 now = SDL_GetPerformanceCounter();
        return now < end ? static_cast<double>(end - now) / static_cast<double>(SDL_GetPerformanceFrequency()) : 0.0;
    };
    if (left() > 0.002) SDL_Delay(static_cast<Uint32>((left() - 0.001) * 1000));
    while (left() > 0) {
    }
}

// Reports the frame rate and the busy time of a frame (events, game, drawing, presenting) every few seconds,
// seen with --verbose.
class FrameMeter {
public:
    void Add(double frameSeconds, double workSeconds) {
        ++frames;
        elapsed += frameSeconds;
        work += workSeconds;
        worst = std::max(worst, workSeconds);
        if (elapsed < 5) return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "window: %.1f frames a second; busy %.2f ms a frame on average, %.2f ms at most",
                      frames / elapsed, 1000 * work / frames, 1000 * worst);
        Engine::Log::Info(line);
        *this = FrameMeter();
    }

private:
    int frames = 0;
    double elapsed = 0, work = 0, worst = 0;
};

int RunWindow(const Arguments& a, const std::string& assets) {
    Engine::Sdl::Screen::Options window;
    if (a.screen) std::tie(window.width, window.height) = *a.screen;
    const auto screen = Engine::Sdl::Screen::Open(window);
    if (!screen) {
        std::cerr << "lustra: cannot open the game window (see above); --headless runs without one\n";
        return 4;
    }
    Engine::Sdl::SdlAudio audio(assets + "/sounds");
    Quillon::Lustra::Game::Options options = GameOptions(a, assets);
    options.screenWidth = screen->pixelWidth();
    options.screenHeight = screen->pixelHeight();
    options.audio = &audio;
    Quillon::Lustra::Game game(options);
    Engine::Runtime& rt = game.runtime();
    Engine::Sdl::SceneRenderer renderer(screen->renderer(), rt);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    FrameMeter meter;
    for (int presented = 0; a.frames == 0 || presented < a.frames; ++presented) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (screen->PumpEvents(rt)) FitScreen(rt, screen->pixelWidth(), screen->pixelHeight());
        if (rt.quitRequested()) break;
        // A long stall (a dragged window, a debugger) counts as a tenth of a second, as a phone would see it.
        const double dt = std::min(0.1, static_cast<double>(start - last) / frequency);
        last = start;
        rt.Frame(dt);
        FollowLanguage(renderer);
        renderer.Draw();
        screen->Present();
        meter.Add(dt, static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency);
        HoldFrameRate(start, rt.targetFrameRate);
    }
    rt.Quit();
    renderer.Draw();
    return a.screenshot.empty() || screen->SavePng(a.screenshot) ? 0 : 1;
}

#endif

int RunHeadless(const Arguments& a, const std::string& assets) {
    Quillon::Lustra::Game game(GameOptions(a, assets));
#ifdef LUSTRA_HAS_SDL
    const OffscreenFrames frames;
#endif
    const bool ok = RunScriptOf(a, game);
    if (a.screenshot.empty()) return ok ? 0 : 1;
    const bool shot = Quillon::Lustra::WriteScreenshot(game, a.screenshot, std::cerr);
    return ok && shot ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = Parse(argc, argv);
    if (!args) {
        Usage();
        return 2;
    }
    Engine::Log::SetEcho(args->verbose);
    try {
#ifdef LUSTRA_HAS_SDL
        if (!args->headless) return RunWindow(*args, AssetDir(argv[0]));
#endif
        return RunHeadless(*args, AssetDir(argv[0]));
    } catch (const Engine::StoreError& failure) {
        std::cerr << "lustra: " << failure.what() << "\n";
        return 3;
    }
}
