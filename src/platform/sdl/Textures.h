#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Graphics.h"
#include "platform/sdl/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {
class Resources;
}

namespace Engine::Sdl {

struct DrawTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of this texture, which may be a shrunk copy of the picture
    bool opaque = false;
};

// The renderer's textures: pictures by name with shrunk copies for small drawing, and rendered texts by look.
class Textures {
public:
    Textures(SDL_Renderer* renderer, Resources& resources);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The picture prepared for drawing at about `width` x `height` pixels; none when the picture is missing.
    DrawTexture Picture(const Sprite& sprite, float width, float height);
    // The text drawn in `style`, kept while it is shown; none for empty text.
    DrawTexture Text(const std::string& utf8, const TextStyle& style);
    // Forgets texts that have not been shown for a while (call once a frame).
    void EndFrame();

    TextPainter& painter() { return textPainter; }

private:
    struct TextEntry {
        DrawTexture picture;
        unsigned long lastUsed = 0;
    };
    // A picture and the halved copies made so far. Copies are made as drawing first asks for them, so start-up
    // pays only for the sizes it shows; `rest` keeps the smallest copy's pixels until no smaller one can follow.
    struct PictureLevels {
        std::vector<DrawTexture> levels;
        SDL_Surface* rest = nullptr;
        bool opaque = false;
        bool loaded = false;
    };
    const std::vector<DrawTexture>& Levels(const std::string& name, float width, float height);

    SDL_Renderer* renderer;
    Resources& resources;
    FontLibrary fonts;
    TextPainter textPainter{fonts};
    std::map<std::string, PictureLevels> pictures;
    std::unordered_map<std::string, TextEntry> texts;
    unsigned long frame = 0;
};

}  // namespace Engine::Sdl
