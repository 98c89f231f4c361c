#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/SceneDrawing.h"
#include "platform/TextFit.h"
#include "platform/UiLayout.h"

namespace Engine {

class Runtime;

// Draws one frame of the scene on the page's canvas: the camera backdrop, the board world by drawing order, then
// the interface canvas, as the desktop draws it.
class WebRenderer {
public:
    explicit WebRenderer(Runtime& game) : runtime(game) {}
    void Draw();

private:
    struct UiFrame {
        UiPlacement place;
        Color tint;
    };
    // Where a picture goes on screen and how it is turned: counter-clockwise degrees about a screen point.
    struct Placed {
        float x, y, w, h;
        float degrees = 0;
        Vec2 about{};
        bool flipX = false, flipY = false;
    };

    int Handle(const Sprite& sprite);
    void Picture(const Sprite& sprite, Color c, const Rect& part, const Placed& at);
    void DrawBackdrop();
    void DrawWorld();
    void DrawSprite(const SpriteRenderer& sprite, float pixelsPerUnit);
    void DrawWorldText(const Text& text, float pixelsPerUnit);
    void DrawParticles(const ParticleSystem& particles, float pixelsPerUnit);
    void DrawUi(const GameObject& object, const UiFrame& parent);
    void DrawImage(const Image& image, const Rect& screen, Color tint, float fill, float rotation);
    void DrawSliced(const Image& image, const Rect& screen, Color tint, float canvasToPixels, float rotation);
    void DrawText(const Text& text, const Rect& box, Color tint, float pixels, float rotation);
    // A text fitted to its box by the fitting rule every renderer shares, with the page's measurements.
    const FittedText& Fitted(const Text& text, int pixels, int minimum, float boxWidth, float boxHeight);

    Runtime& runtime;
    std::map<std::string, int> handles;  // pictures by name, as the page holds them
    std::vector<WorldItem> world;
    std::map<const GameObject*, float> sliderFills;
    std::map<std::string, FittedText> fits;  // by text, language, size, weight, outline and box
};

}  // namespace Engine
