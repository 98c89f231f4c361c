#pragma once
#include <memory>

#include "platform/Platform.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

// The game itself: built from what a backend hands it, its scene made and its start-up run. The backend's
// entry point calls Frame once a frame and tells the runtime of pauses, resizes and the quit.
class Game {
public:
    Game(const Engine::Platform& platform, int screenWidth, int screenHeight);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine::Runtime& runtime() { return *engine; }
    void Frame(double dt) { engine->Frame(dt); }
    // Whether a press reaches the game: the loading window, which covers the whole screen, has closed.
    bool TakesPresses() const;

private:
    std::unique_ptr<Engine::Runtime> engine;
};

}  // namespace Quillon::Lustra
