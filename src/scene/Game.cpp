#include "scene/Game.h"

#include "scene/MainScene.h"

namespace Quillon::Lustra {

Game::Game(const Engine::Platform& platform, int screenWidth, int screenHeight)
    : engine(std::make_unique<Engine::Runtime>(platform)) {
    engine->SetScreenSize(screenWidth, screenHeight);
    BuildMainScene();
    engine->Frame(0);  // starts every component; the start-up sequence runs in this frame
}

Game::~Game() = default;

}  // namespace Quillon::Lustra
