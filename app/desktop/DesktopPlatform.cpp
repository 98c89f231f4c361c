#include "app/desktop/DesktopPlatform.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "localization/ISILocalization.h"
#include "platform/DeploymentSettings.h"

namespace Quillon::Lustra {

std::string DesktopPlatform::StorePath(const std::string& dataDir) {
    const std::string dir = dataDir.empty() ? Engine::Sqlite::SqlitePrefs::DefaultDirectory() : dataDir;
    std::error_code made, seen;
    std::filesystem::create_directories(dir, made);
    const auto status = std::filesystem::status(dir, seen);
    // Success is judged by whether a folder is there now, not by the result of creating it. The
    // creation error is kept only to explain a path that does not exist.
    if (!std::filesystem::is_directory(status))
        throw Engine::Sqlite::StoreError("cannot use the save folder " + dir + ": " +
                                         (std::filesystem::exists(status) ? "it is not a folder" : made.message()));
    return dir + "/" + Engine::Sqlite::SqlitePrefs::kFileName;
}

DesktopPlatform::DesktopPlatform(const std::string& dataDir, std::optional<double> clock) {
    const std::string storePath = StorePath(dataDir);
    prefs = std::make_unique<Engine::Sqlite::SqlitePrefs>(storePath);
    if (clock)
        wallClock = std::make_unique<Engine::VirtualClock>(*clock);
    else
        wallClock = std::make_unique<Engine::SystemClock>();
    services = std::make_unique<Engine::Desktop::DesktopServices>(storePath, *wallClock, *prefs);
    // The ad stand-in's screens speak the language the player chose in the game.
    services->Ads().texts = [](const std::string& key) {
        // A key without a translation is shown as the key itself.
        return Localization::ISILocalization::GetValueOf(key).value_or(key);
    };
}

Engine::Platform DesktopPlatform::With(Engine::AudioBackend& audio, Engine::FrameCapture* capture,
                                       const std::string& assetDir) {
    // The review stand-in opens the game's store page of this deployment.
    std::ifstream file(assetDir + "/deployment.ini");
    // If the file cannot be opened, the text is simply empty. The extra parentheses keep this line
    // from being read as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    services->Review().storePage = Engine::DeploymentSettings::Parse(text).Get("store_android");
    return {*prefs, *wallClock, audio, services->Services(), capture, assetDir};
}

}  // namespace Quillon::Lustra
