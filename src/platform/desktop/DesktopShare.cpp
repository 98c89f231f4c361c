#include "platform/desktop/DesktopShare.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine::Desktop {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The pictures line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::string FromUserDirs(const std::string& home) {
    const std::string config = Env("XDG_CONFIG_HOME");
    const std::string base = !config.empty() && config[0] == '/' ? config : home + "/.config";
    std::ifstream file(base + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string path = line.substr(key.size(), line.size() - key.size() - 1);
        if (path.rfind("$HOME", 0) == 0) path = home + path.substr(5);
        return path.empty() || path[0] != '/' ? "" : path;
    }
    return "";
}

}  // namespace

std::optional<std::string> DesktopShare::PicturesFolder() {
    const std::string set = Env("XDG_PICTURES_DIR");
    if (!set.empty() && set[0] == '/') return set;
    const std::string home = Env("HOME");
    if (home.empty() || home[0] != '/') return std::nullopt;
    const std::string named = FromUserDirs(home);
    return named.empty() ? home + "/Pictures" : named;
}

std::optional<std::string> DesktopShare::SharePicture(const std::string& pngFile) {
    const std::optional<std::string> folder = PicturesFolder();
    if (!folder) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    const std::string target = *folder + "/lustra-" + std::filesystem::path(pngFile).filename().string();
    std::filesystem::copy_file(pngFile, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return std::nullopt;
    shared.push_back("picture " + target);
    return target;
}

SharedText DesktopShare::ShareText(const std::string& text) {
    if (!clipboard->SetText(text)) return SharedText::Failed;
    shared.push_back("text " + text);
    return SharedText::Clipboard;
}

}  // namespace Engine::Desktop
