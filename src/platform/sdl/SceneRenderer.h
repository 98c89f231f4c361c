#pragma once
#include "platform/Canvas.h"
#include "platform/SceneWalk.h"
#include "platform/sdl/Textures.h"

struct SDL_Renderer;

namespace Engine {
class Runtime;
}

namespace Engine::Sdl {

// Draws one frame of the scene with an SDL renderer: the scene walk decides what goes where, this canvas puts it
// on the renderer from the pictures and texts it prepares.
class SceneRenderer final : public Canvas {
public:
    SceneRenderer(SDL_Renderer* target, Runtime& game);
    void Draw();
    Textures& textures() { return cache; }
    const SceneWalk& walker() const { return walk; }

    void Clear(Color colour) override;
    PreparedPicture Picture(const Sprite& sprite, float width, float height) override;
    bool Opaque(const Sprite& sprite) override { return cache.Opaque(sprite); }
    std::optional<Color> Plain(const Sprite& sprite) override { return cache.Plain(sprite); }
    PreparedPicture Label(const std::string& utf8, const TextStyle& style) override;
    void Steady(PictureDraw& drawing) override;
    void Draw(const PictureDraw& drawing) override;
    void Fill(const Rect& box, Color colour, float degrees) override;
    void EndFrame() override { cache.EndFrame(); }

private:
    SDL_Renderer* renderer;
    Runtime& runtime;
    Textures cache;
    SceneWalk walk;
};

}  // namespace Engine::Sdl
