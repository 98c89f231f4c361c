#include "scene/Game.h"

#include <filesystem>

#include "platform/headless/HeadlessLoop.h"
#include "scene/MainScene.h"

namespace Quillon::Lustra {

std::string Game::StorePath(const std::string& dataDir) {
    const std::string dir = dataDir.empty() ? Engine::SqlitePrefs::DefaultDirectory() : dataDir;
    std::error_code made, seen;
    std::filesystem::create_directories(dir, made);
    const auto status = std::filesystem::status(dir, seen);
    if (!std::filesystem::is_directory(status))
        throw Engine::StoreError("cannot use the save folder " + dir + ": " +
                                 (std::filesystem::exists(status) ? "it is not a folder" : made.message()));
    return dir + "/" + Engine::SqlitePrefs::kFileName;
}

Game::Game(const Options& options) {
    const std::string storePath = StorePath(options.dataDir);
    store = std::make_unique<Engine::SqlitePrefs>(storePath);
    if (options.clock)
        wallClock = std::make_unique<Engine::VirtualClock>(*options.clock);
    else
        wallClock = std::make_unique<Engine::SystemClock>();
    services = std::make_unique<Engine::DesktopServices>(storePath, *wallClock, *store);
    engine = std::make_unique<Engine::Runtime>(*store, *wallClock, options.audio ? *options.audio : recorder);
    engine->resources.SetRoot(options.assetDir);
    engine->SetScreenSize(options.screenWidth, options.screenHeight);
    BuildMainScene();
    engine->Frame(0);  // starts every component; the start-up sequence runs in this frame
}

Game::~Game() = default;

void Game::Advance(double seconds) { Engine::RunFrames(*engine, seconds); }

}  // namespace Quillon::Lustra
