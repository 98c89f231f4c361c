#include "platform/Resources.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/Log.h"
#include "platform/PictureHalving.h"

namespace Engine {
namespace {

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The next word of `text` (runs of spaces and tabs between words), taken off its front; empty at the end.
std::string_view NextWord(std::string_view& text) {
    const size_t begin = std::min(text.find_first_not_of(" \t\r"), text.size());
    const size_t end = std::min(text.find_first_of(" \t\r", begin), text.size());
    const std::string_view word = text.substr(begin, end - begin);
    text.remove_prefix(end);
    return word;
}

// A whole word as a number in `base`, or none.
template <typename Number>
std::optional<Number> NumberOf(std::string_view word, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

// "opaque=1 plain=FF102030 inset=0 half=2" (two halved copies saved), as the art step writes it; none when it does not
// read so.
std::optional<PictureCoverage> ParseCoverage(std::string_view text) {
    PictureCoverage c;
    int fields = 0;
    for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) {
        const size_t eq = word.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = word.substr(0, eq), value = word.substr(eq + 1);
        if (key == "opaque" && (value == "0" || value == "1")) {
            c.opaque = value == "1";
            ++fields;
        } else if (key == "plain") {
            if (value != "-") {
                if (value.size() != 8 || value.find_first_not_of("0123456789ABCDEF") != std::string_view::npos)
                    return std::nullopt;
                c.plain = NumberOf<std::uint32_t>(value, 16);
            }
            ++fields;
        } else if (key == "inset" && value.size() < 6 && NumberOf<int>(value)) {
            c.solidInset = *NumberOf<int>(value);
            ++fields;
        } else if (key == "half" && value.size() == 1 && value[0] >= '0' && value[0] <= '0' + kSavedHalvings) {
            c.halvings = value[0] - '0';
        } else if (key == "turns" && value.size() < 4 &&
                   value.find_first_not_of("0123456789") == std::string_view::npos && NumberOf<int>(value)) {
            c.turns = std::clamp(*NumberOf<int>(value), 1, 360);
        }
    }
    if (fields != 3) return std::nullopt;
    return c;
}

// "flags/french_flag 128 96 opaque=1 plain=- inset=0": a line of the art step's list of measures; none when it does
// not read so, and the picture's own header is read instead.
std::optional<Sprite> ParseMeasure(std::string_view line) {
    Sprite sprite;
    sprite.name = std::string(NextWord(line));
    const std::optional<long long> width = NumberOf<long long>(NextWord(line));
    const std::optional<long long> height = NumberOf<long long>(NextWord(line));
    constexpr long long kLargest = 1 << 15;
    if (sprite.name.empty() || !width || !height || *width <= 0 || *height <= 0 || *width > kLargest ||
        *height > kLargest)
        return std::nullopt;
    sprite.width = static_cast<int>(*width);
    sprite.height = static_cast<int>(*height);
    sprite.coverage = ParseCoverage(line);
    if (!sprite.coverage) return std::nullopt;
    return sprite;
}

}  // namespace

// Reads width and height from a PNG header, and what the art step measured of its pixels from the text chunks
// ahead of them, without decoding the picture.
bool ReadPngHeader(const std::string& path, Sprite& sprite) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[33];  // signature, then the header chunk whole
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
    sprite.width = static_cast<int>(Be32(head + 16));
    sprite.height = static_cast<int>(Be32(head + 20));
    if (sprite.width <= 0 || sprite.height <= 0) return false;
    for (int chunks = 0; chunks < 8; ++chunks) {  // the art step writes its chunk right after the header
        unsigned char at[8];
        if (!in.read(reinterpret_cast<char*>(at), sizeof at)) break;
        const std::uint32_t length = Be32(at);
        const std::string type(reinterpret_cast<char*>(at + 4), 4);
        if (type == "IDAT" || length > 4096) break;
        std::string body(length, '\0');
        if (!in.read(body.data(), length) || !in.ignore(4)) break;  // the chunk's check sum is not needed here
        const std::string key = "lustra-coverage";
        if (type == "tEXt" && body.size() > key.size() && body.compare(0, key.size() + 1, key + '\0') == 0) {
            sprite.coverage = ParseCoverage(body.substr(key.size() + 1));
            break;
        }
    }
    return true;
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
    std::ifstream in(root + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool Resources::HasText(const std::string& name) const {
    std::error_code failed;
    return std::filesystem::is_regular_file(root + "/" + name, failed);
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
    if (!measuresRead) ReadMeasures();
    if (const auto measured = measures.find(name); measured != measures.end()) {
        *sprite = measured->second;
    } else if (!ReadPngHeader(PicturePath(name), *sprite)) {
        Log::Warning("picture not found: " + name);
        sprites[name] = nullptr;
        return nullptr;
    }
    sprites[name] = sprite;
    return sprite;
}

// The art step lists every picture's size and measures in one file, read once instead of a header per picture
// (some two hundred at a start); a picture it does not list well, or a package without the list, reads its header.
void Resources::ReadMeasures() {
    measuresRead = true;
    const std::optional<std::string> list = LoadText(kMeasuresFile);
    if (!list) return;
    std::string_view rest = *list;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (std::optional<Sprite> sprite = ParseMeasure(rest.substr(0, end)))
            measures.insert_or_assign(sprite->name, std::move(*sprite));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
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
