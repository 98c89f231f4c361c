#pragma once
// Reads a record of SDL calls (SdlCalls.h) and makes them again in a plain SDL2 program, frame by frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace FloorCalls {

class Reader {
public:
    explicit Reader(std::vector<char> bytes) : data(std::move(bytes)) {}
    static Reader FromFile(const char* name);
    bool done() const { return at >= data.size(); }
    template <class T>
    T Get() {
        T value{};
        std::memcpy(&value, data.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }
    template <class T>
    const T* GetOptional(T& slot) {
        const bool has = Get<std::uint8_t>() != 0;
        slot = Get<T>();
        return has ? &slot : nullptr;
    }
    const char* Take(size_t bytes) {
        const char* p = data.data() + at;
        at += bytes;
        return p;
    }
    std::string GetText() {
        const auto length = Get<std::uint32_t>();
        return std::string(Take(length), length);
    }
    size_t position() const { return at; }

private:
    std::vector<char> data;
    size_t at = 0;
};

struct Replay {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::uint32_t, SDL_Texture*> textures;
    std::unordered_map<std::uint32_t, SDL_Surface*> pictures;
    // A font's size and outline are set only when a text is drawn with it: the least that draws the same texts.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0, outline = 0, wantedSize = 0, wantedOutline = 0;
    };
    std::unordered_map<std::uint32_t, OpenFont> fonts;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    ~Replay();
    SDL_Texture* Texture(std::uint32_t id) const;
    OpenFont* Font(std::uint32_t id);
    // Makes the calls of one frame, up to and including its present; false at the end of the record.
    bool Frame(Reader& in);
};

}  // namespace FloorCalls
