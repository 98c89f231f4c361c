#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/DesktopPlatform.h"
#include "platform/headless/HeadlessAudio.h"
#include "scene/Game.h"

namespace Quillon::Lustra {

// The game on virtual time without a window, as the automation driver, the tests and the benchmarks run it:
// the desktop's store and services, sound recorded rather than played (unless an audio backend is given).
class HeadlessGame {
public:
    struct Options {
        std::string dataDir;          // empty: the default data directory
        std::optional<double> clock;  // local second at start; empty: the real wall clock
        std::string assetDir = "assets";
        int screenWidth = 1080;
        int screenHeight = 1920;
        Engine::SafeArea safeArea{};              // screen pixels kept by the (pretended) phone
        Engine::AudioBackend* audio = nullptr;    // empty: recorded, not played
        Engine::FrameCapture* capture = nullptr;  // empty: no screenshots
        bool videos = true;                       // false: a platform without an ad service, as the browser
        // The assets still on their way, by full path, as the browser's later package (Resources::Arriving).
        std::function<bool(const std::string&)> arriving = nullptr;
    };

    // Throws Engine::Sqlite::StoreError when the save file cannot be used.
    explicit HeadlessGame(const Options& options);

    Game& game() { return *play; }
    Engine::Runtime& runtime() { return play->runtime(); }
    Engine::Prefs& prefs() { return platform.store(); }
    Engine::Headless::HeadlessAudio& recordedAudio() { return recorder; }
    Engine::Desktop::DesktopAds& ads() { return platform.ads(); }
    Engine::Sqlite::SqliteReminders& reminders() { return platform.reminders(); }
    Engine::Desktop::DesktopReview& review() { return platform.review(); }
    Engine::Desktop::DesktopShare& share() { return platform.share(); }
    Engine::Desktop::DesktopHaptics& haptics() { return platform.haptics(); }
    // Runs game time in frames of 1/60 s, as a phone at full rate would.
    void Advance(double seconds);

    static std::string StorePath(const std::string& dataDir) { return DesktopPlatform::StorePath(dataDir); }

private:
    DesktopPlatform platform;
    Engine::Headless::HeadlessAudio recorder;
    std::unique_ptr<Game> play;
};

}  // namespace Quillon::Lustra
