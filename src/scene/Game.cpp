#include "scene/Game.h"

#include <filesystem>

#include "platform/headless/HeadlessLoop.h"
#include "scene/MainScene.h"

namespace Quillon::Lustra {

std::string Game::StorePath(const std::string& dataDir) {
    const std::string dir = dataDir.empty() ? Engine::SqlitePrefs::DefaultDirectory() : dataDir;
    std::filesystem::create_directories(dir);
    return dir + "/" + Engine::SqlitePrefs::kFileName;
}

Game::Game(const Options& options) {
    store = std::make_unique<Engine::SqlitePrefs>(StorePath(options.dataDir));
    if (options.clock)
        wallClock = std::make_unique<Engine::VirtualClock>(*options.clock);
    else
        wallClock = std::make_unique<Engine::SystemClock>();
    services = std::make_unique<Engine::DesktopServices>(StorePath(options.dataDir), *wallClock, *store);
    engine = std::make_unique<Engine::Runtime>(*store, *wallClock, options.audio ? *options.audio : recorder);
    engine->resources.SetRoot(options.assetDir);
    engine->SetScreenSize(options.screenWidth, options.screenHeight);
    BuildMainScene();
    engine->Frame(0);  // starts every component; the start-up sequence runs in this frame
}

Game::~Game() = default;

void Game::Advance(double seconds) { Engine::RunFrames(*engine, seconds); }

}  // namespace Quillon::Lustra
