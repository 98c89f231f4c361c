#include "platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace Engine {
namespace {

// Reads width and height from a PNG header without decoding the picture.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& name) const {
    std::ifstream in(root + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Resources::PicturePath(const std::string& name) const { return root + "/pictures/" + name + ".png"; }

// The browser's package carries the music as MP3, which it decodes itself; everywhere else clips are WAV files.
std::string Resources::ClipFileIn(const std::string& root, const std::string& name) {
    const std::string compressed = root + "/sounds/" + name + ".mp3";
    return std::filesystem::exists(compressed) ? compressed : root + "/sounds/" + name + ".wav";
}

SpriteRef Resources::LoadSprite(const std::string& name) {
    if (auto found = sprites.find(name); found != sprites.end()) return found->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    if (!ReadPngSize(PicturePath(name), sprite->width, sprite->height)) {
        Log::Warning("picture not found: " + name);
        sprites[name] = nullptr;
        return nullptr;
    }
    sprites[name] = sprite;
    return sprite;
}

ClipRef Resources::LoadClip(const std::string& name) {
    if (auto found = clips.find(name); found != clips.end()) return found->second;
    ClipRef clip;
    if (std::filesystem::exists(ClipPath(name)))
        clip = std::make_shared<AudioClip>(AudioClip{name});
    else
        Log::Warning("sound not found: " + name);
    clips[name] = clip;
    return clip;
}

void Resources::RegisterTemplate(const std::string& name, Template build) { templates[name] = std::move(build); }

GameObject* Resources::BuildTemplate(const std::string& name, Scene& scene) const {
    const auto found = templates.find(name);
    if (found == templates.end()) return nullptr;
    return &found->second(scene);
}

}  // namespace Engine
