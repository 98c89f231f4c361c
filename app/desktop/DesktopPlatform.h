#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sqlite/SqlitePrefs.h"

namespace Quillon::Lustra {

// What a desktop gives the game, in a window or headless: the save in SQLite, the wall clock (or a virtual one)
// and the desktop's stand-ins for the outside services.
class DesktopPlatform {
public:
    // Throws Engine::Sqlite::StoreError when the save file cannot be used. `clock`: the local second at start (virtual
    // time that follows the game's frames); empty: the real wall clock.
    DesktopPlatform(const std::string& dataDir, std::optional<double> clock);
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    Engine::Platform With(Engine::AudioBackend& audio, Engine::FrameCapture* capture, const std::string& assetDir);
    Engine::Sqlite::SqlitePrefs& store() { return *prefs; }
    Engine::Desktop::DesktopAds& ads() { return services->Ads(); }
    Engine::Sqlite::SqliteReminders& reminders() { return services->Reminders(); }
    void DeliverDueReminders() { services->DeliverDueReminders(); }
    Engine::Desktop::DesktopReview& review() { return services->Review(); }
    Engine::Desktop::DesktopShare& share() { return services->Share(); }
    Engine::Desktop::DesktopHaptics& haptics() { return services->Vibration(); }

    // The save file in `dataDir`, or in the default folder when it is empty; the folder is made if missing.
    static std::string StorePath(const std::string& dataDir);

private:
    std::unique_ptr<Engine::Sqlite::SqlitePrefs> prefs;
    std::unique_ptr<Engine::WallClock> wallClock;
    std::unique_ptr<Engine::Desktop::DesktopServices> services;
};

}  // namespace Quillon::Lustra
