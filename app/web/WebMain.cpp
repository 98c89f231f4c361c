// Starts Lustra in a browser page: the save in the page's local storage, the device's clock, Web Audio, the canvas.
#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>

#include "app/web/WebProbe.h"
#include "core/LoadingManager.h"
#include "localization/ISILocalization.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/web/WebAddressOpener.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPrefs.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebShare.h"
#include "scene/Game.h"
#include "services/TipsManager.h"

namespace {

// The page writes the assets here before the game starts (index.html).
constexpr const char* kAssets = "/assets";

// Everything the page runs, kept for as long as the tab is open.
struct WebGame {
    Engine::Web::WebPrefs store{"lustra.store"};
    Engine::SystemClock clock;
    Engine::Web::WebAudio audio{kAssets};
    Engine::Web::WebAddressOpener addresses;
    Engine::Web::WebShare share;
    Engine::Web::WebHaptics haptics;
    std::unique_ptr<Quillon::Lustra::Game> game;
    std::unique_ptr<Engine::Web::WebRenderer> renderer;
    Quillon::Lustra::WebProbe probe;
};

// While the browser refuses the saves, the page keeps a line at the top saying so, in the player's language, and
// the save is tried again every few seconds until one is written.
constexpr double kRetrySeconds = 5;

// The edges the phone keeps for its camera and corners, as the page's CSS reads them; looked at again every
// half second, since turning the phone moves them.
constexpr double kInsetSeconds = 0.5;

Engine::SafeArea PageSafeArea() {
    float insets[4] = {};
    lustra_safe_insets(insets);
    const auto pixels = [&](int side) { return static_cast<int>(std::lround(insets[side])); };
    return {pixels(0), pixels(1), pixels(2), pixels(3)};
}

// The files of the page's later package are written in when it arrives; until then they are placeholders.
EM_JS(int, lustra_asset_arriving, (const char* path),
      { return Module.later && Module.later.has(UTF8ToString(path)) ? 1 : 0; });

void TellRefusal(bool refused) {
    const auto text = Quillon::Localization::ISILocalization::GetValueOf("TipSaveFailed");
    lustra_page_banner(refused ? text.value_or("Could not save your progress.").c_str() : "");
}

}  // namespace

int main() {
    static WebGame page;
    Engine::PlatformServices services;
    services.addresses = &page.addresses;
    if (Engine::Web::WebShare::Available()) services.share = &page.share;
    services.haptics = &page.haptics;
    int width = 0, height = 0;
    Engine::Web::WebPage::CanvasSize(width, height);
    page.game = std::make_unique<Quillon::Lustra::Game>(
        Engine::Platform{page.store, page.clock, page.audio, services, nullptr, kAssets, PageSafeArea(),
                         [](const std::string& path) { return lustra_asset_arriving(path.c_str()) != 0; }},
        width, height);
    Engine::Runtime& runtime = page.game->runtime();
    page.renderer = std::make_unique<Engine::Web::WebRenderer>(runtime);
    // The page's bar filled its part while the game downloaded; the start-up fills the rest.
    Quillon::Lustra::LoadingManager::instance->startShare = lustra_page_bar_share();
    // A save refused while the game was built is told from the start.
    page.store.OnRefusalChanged(TellRefusal);
    if (page.store.Refused()) TellRefusal(true);
    Engine::Web::WebPage::Run(runtime, [](double dt) {
        const double start = emscripten_get_now();
        static double sinceRetry = 0;
        if (page.store.Refused() && (sinceRetry += dt) >= kRetrySeconds) {
            sinceRetry = 0;
            page.store.Retry();
        }
        static double sinceInsets = 0;
        if ((sinceInsets += dt) >= kInsetSeconds) {
            sinceInsets = 0;
            page.game->runtime().SetSafeArea(PageSafeArea());
        }
        page.game->Frame(dt);
        const bool drawn = page.renderer->Draw();
        page.probe.FrameDrawn(emscripten_get_now() - start, drawn);
        return drawn;
    });
    return 0;
}

// The browser could not share a picture the player asked to share (it could not be fetched, or the browser refused
// it): the player hears so, as when the picture is missing.
extern "C" EMSCRIPTEN_KEEPALIVE void lustra_share_failed() { Quillon::Lustra::ShowTipOf("TipShareNoPicture"); }
