#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sqlite/SqlitePrefs.h"

namespace Quillon::Lustra {

// One run of the game: the store, the clock, the engine and the scene with its start-up done.
class Game {
public:
    struct Options {
        std::string dataDir;              // empty: the default data directory
        std::optional<double> clock;      // local second at start; empty: the real wall clock
        std::string assetDir = "assets";
        int screenWidth = 1080;
        int screenHeight = 1920;
        Engine::AudioBackend* audio = nullptr;  // empty: recorded, not played
    };

    // Throws Engine::StoreError when the save file cannot be used.
    explicit Game(const Options& options);
    ~Game();

    Engine::Runtime& runtime() { return *engine; }
    Engine::Prefs& prefs() { return *store; }
    Engine::HeadlessAudio& recordedAudio() { return recorder; }
    // Runs game time in frames of 1/60 s, as a phone at full rate would.
    void Advance(double seconds);

    static std::string StorePath(const std::string& dataDir);

private:
    std::unique_ptr<Engine::SqlitePrefs> store;
    std::unique_ptr<Engine::WallClock> wallClock;
    std::unique_ptr<Engine::DesktopServices> services;  // analytics, addresses, device id
    Engine::HeadlessAudio recorder;
    std::unique_ptr<Engine::Runtime> engine;
};

}  // namespace Quillon::Lustra
