// Starts Lustra in a browser page: the save in the page's local storage, the device's clock, Web Audio, the canvas.
#include <emscripten/emscripten.h>

#include <memory>

#include "app/web/WebProbe.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/web/WebAddressOpener.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPrefs.h"
#include "platform/web/WebRenderer.h"
#include "scene/Game.h"

namespace {

// The preloaded package mounts the assets here.
constexpr const char* kAssets = "/assets";

// Everything the page runs, kept for as long as the tab is open.
struct WebGame {
    Engine::Web::WebPrefs store{"lustra.store"};
    Engine::SystemClock clock;
    Engine::Web::WebAudio audio{kAssets};
    Engine::Web::WebAddressOpener addresses;
    std::unique_ptr<Quillon::Lustra::Game> game;
    std::unique_ptr<Engine::Web::WebRenderer> renderer;
    Quillon::Lustra::WebProbe probe;
};

}  // namespace

int main() {
    static WebGame page;
    Engine::PlatformServices services;
    services.addresses = &page.addresses;
    int width = 0, height = 0;
    Engine::Web::WebPage::CanvasSize(width, height);
    page.game = std::make_unique<Quillon::Lustra::Game>(
        Engine::Platform{page.store, page.clock, page.audio, services, nullptr, kAssets}, width, height);
    Engine::Runtime& runtime = page.game->runtime();
    page.renderer = std::make_unique<Engine::Web::WebRenderer>(runtime);
    Engine::Web::WebPage::Run(runtime, [](double dt) {
        const double start = emscripten_get_now();
        page.game->Frame(dt);
        page.renderer->Draw();
        page.probe.FrameDrawn(emscripten_get_now() - start);
    });
    return 0;
}
