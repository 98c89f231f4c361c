#pragma once
// A game on a temporary store with a full board, for the benchmarks.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "platform/Log.h"

namespace LustraBench {

// SDL's offscreen video and silent audio, unless the environment names others, and no log on the terminal: a
// bench's frames need no display.
inline void Offscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Log::SetEcho(false);
}

// A driver script that leaves the board with nothing over it: the consent answered, the daily reward and the
// offline earnings taken.
inline constexpr const char* kBoardAlone =
    "consent agree\nadvance 1\npress DailyRewardManager.BtnReward\nadvance 2\npress OfflineEarning.ClaimClick\n"
    "advance 3\n";

class BenchGame {
public:
    // `slots` board slots, each holding a jewel (levels cycle through the table's lower half).
    explicit BenchGame(int slots, int screenWidth = 1080, int screenHeight = 1920) {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("lustra-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        {
            Engine::Sqlite::SqlitePrefs seed(Quillon::Lustra::HeadlessGame::StorePath(dir.string()));
            std::string board;
            for (int i = 0; i < slots; ++i) board += (i ? "," : "") + std::to_string(1 + i % 25);
            seed.SetInt("pillows", slots);
            seed.SetString("jewelString", board);
            seed.SetInt("firstLoad", 1);
        }
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = dir.string();
        options.clock = 1773576000.0;
        options.assetDir = LUSTRA_ASSET_DIR;
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
        game->Advance(1);  // the loading window has closed and every jewel pulses
    }
    ~BenchGame() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The busy board of a real session: a window open over it and reward icons flying.
    void MakeBusy();
    void MakeFlyAgain();
    Quillon::Lustra::HeadlessGame& operator*() { return *game; }
    Quillon::Lustra::HeadlessGame* operator->() { return game.get(); }

private:
    std::filesystem::path dir;
    std::unique_ptr<Quillon::Lustra::HeadlessGame> game;
};

}  // namespace LustraBench
