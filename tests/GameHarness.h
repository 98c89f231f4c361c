#pragma once
// A whole game on the headless backend with a temporary store and a fixed clock, driven as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/headless/HeadlessGame.h"
#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "platform/Runtime.h"

namespace LustraTest {

// 2026-03-15 12:00:00 local.
constexpr double kClock = 1773576000.0;

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("lustra-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string str() const { return path.string(); }
    std::filesystem::path path;
};

class GameHarness : public ::testing::Test {
protected:
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    std::unique_ptr<Quillon::Lustra::HeadlessGame> game;
    // Cleared by the tests of the consent form itself.
    bool answerConsent = true;
    // Cleared for a platform without videos (the browser).
    bool videos = true;
    // Set for a platform that brings some assets while the game plays (the browser).
    std::function<bool(const std::string&)> arriving;

    void SetUp() override { Start(); }

    void Start(double clock = kClock) {
        game.reset();
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = dir->str();
        options.clock = clock;
        options.assetDir = LUSTRA_ASSET_DIR;
        options.videos = videos;
        options.arriving = arriving;
        game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
        // The consent form of a first start covers the board until the player answers it.
        if (answerConsent) game->ads().AnswerConsent(true);
    }
    // A new install: an empty store.
    void Reinstall() {
        game.reset();
        dir = std::make_unique<TempDir>();
        Start();
    }
    // A restart: the quit notice, then a new run on the same store.
    void Restart(double clock = kClock) {
        game->runtime().Quit();
        Start(clock);
    }

    Quillon::Lustra::GameDataManager& data() { return *Quillon::Lustra::GameDataManager::instance; }
    Quillon::Lustra::PillowsManager& board() { return *Quillon::Lustra::PillowsManager::instance; }
    Engine::Runtime& rt() { return game->runtime(); }
    Engine::Prefs& prefs() { return game->prefs(); }
    void Advance(double seconds) { game->Advance(seconds); }
    // Runs driver lines on this game, as a script would; what they print, with any error reported as a failure.
    std::string Run(const std::string& script) {
        std::ostringstream out, err;
        Quillon::Lustra::DriverContext context{*game, out, err};
        std::istringstream lines(script);
        EXPECT_TRUE(Quillon::Lustra::RunScript(context, lines)) << err.str();
        return out.str();
    }

    Quillon::Lustra::Pillow& Slot(int i) { return *board().pillowsList.at(static_cast<size_t>(i)); }
    Quillon::Lustra::Jewel* JewelOn(int i) {
        auto* piece = Slot(i).gameObject().child(0);
        return piece && piece->activeSelf() ? piece->GetComponent<Quillon::Lustra::Jewel>() : nullptr;
    }
    int LevelOn(int i) {
        const auto* j = JewelOn(i);
        return j ? j->level : 0;
    }
    Engine::Vec2 ScreenOf(Engine::Vec3 world) { return rt().WorldToScreen(world); }

    // Press on a piece, move in `steps` frames to `to` (a world point), release.
    void DragTo(int from, Engine::Vec3 to, int steps = 12) {
        const Engine::Vec3 start = Slot(from).gameObject().position();
        rt().input.PointerDown(ScreenOf(start));
        rt().Frame(1.0 / 60);
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            rt().input.PointerMove(ScreenOf(start + (to - start) * t));
            rt().Frame(1.0 / 60);
        }
        rt().input.PointerUp(ScreenOf(to));
        rt().Frame(1.0 / 60);
    }
    void Drag(int from, int to) { DragTo(from, Slot(to).gameObject().position()); }

    // Puts a jewel of `level` on slot i directly (a saved board restored in miniature).
    Quillon::Lustra::Jewel& Place(int level, int slot);
    void Tap(int slot) {
        const auto at = ScreenOf(Slot(slot).gameObject().position());
        rt().input.PointerDown(at);
        rt().Frame(1.0 / 60);
        rt().input.PointerUp(at);
        rt().Frame(1.0 / 60);
    }
    bool Press(const std::string& handler);
    // The player answers the first start's consent form, every load brings a video, and one has loaded.
    void ReadyAVideo(bool personalised = true) {
        game->ads().SetFillRate(1);
        game->ads().AnswerConsent(personalised);
        Advance(5);
    }
};

}  // namespace LustraTest
