#pragma once
#include <cstdint>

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
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    // Draws the frame; false, with nothing drawn, when it would be the last one drawn (nothing to present).
    bool Draw();
    // The next frame is drawn whatever it holds (the window lost its pixels, or a screenshot reads them).
    void Invalidate() { walk.Invalidate(); }
    Textures& textures() { return cache; }
    const SceneWalk& walker() const { return walk; }
    // The boxes of the screen the last drawn frame drew, for the window to present.
    const std::vector<PixelBox>& drawnBoxes() const { return walk.drawnBoxes(); }

    void Clear(Color colour) override;
    PreparedPicture Picture(const Sprite& sprite, float width, float height) override;
    bool Opaque(const Sprite& sprite) override { return cache.Opaque(sprite); }
    std::optional<Color> Plain(const Sprite& sprite) override { return cache.Plain(sprite); }
    PreparedPicture Label(const std::string& utf8, const TextStyle& style) override;
    void Steady(PictureDraw& drawing) override;
    void Draw(const PictureDraw& drawing) override;
    void Fill(const Rect& box, Color colour, float degrees) override;
    bool BeginLayer() override;
    void EndLayer() override;
    bool DrawLayer(const std::optional<PixelBox>& box) override;
    bool KeepsPixels() const override;
    void Clip(const std::optional<PixelBox>& box) override;
    void EndFrame() override { cache.EndFrame(); }
    // The layer's texture is gone with the renderer's targets (a lost device): the next frame makes it again.
    void LoseLayer();
    bool keepsLayer() const { return layer != nullptr; }

private:
    bool Turned(PictureDraw& drawing, const PixelBox& part, int width, int height, uint32_t tint);

    SDL_Renderer* renderer;
    SDL_Texture* layer = nullptr;  // the opaque layer, the size of the screen in the screen's own format
    int layerWidth = 0, layerHeight = 0;
    std::optional<PixelBox> clip;  // where the drawings land, when not the whole screen
    Runtime& runtime;
    Textures cache;
    SceneWalk walk;
};

}  // namespace Engine::Sdl
