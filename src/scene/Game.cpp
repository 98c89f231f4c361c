#include "scene/Game.h"

#include "core/LoadingManager.h"
#include "scene/MainScene.h"

namespace Quillon::Lustra {

Game::Game(const Engine::Platform& platform, int screenWidth, int screenHeight)
    : engine(std::make_unique<Engine::Runtime>(platform)) {
    engine->SetScreenSize(screenWidth, screenHeight);
    // What the start-up stores (a first start's defaults, the day's reset, the offer on display...) goes to disk
    // in one commit: nothing can be played before it, and a kill before it leaves the save as it was.
    const Engine::PrefsBatch startUp(engine->prefs);
    BuildMainScene();
    engine->Frame(0);  // starts every component; the start-up sequence runs in this frame
}

Game::~Game() = default;

bool Game::TakesPresses() const {
    const LoadingManager* loading = LoadingManager::instance;
    return !loading || !loading->UIObj || !loading->UIObj->activeInHierarchy();
}

}  // namespace Quillon::Lustra
