#pragma once
#include <optional>
#include <vector>

#include "platform/Graphics.h"
#include "platform/UiLayout.h"

namespace Engine {

class Runtime;
class Scene;

// What every drawing backend draws the same way, whatever it draws with.

// A drawable of the board world: a sprite, a board text or a particle burst, in drawing order.
struct WorldItem {
    int order;
    size_t sequence;
    const Component* what;
};
// The shown world drawables of the scene, by drawing order and then by their place in the scene.
void CollectWorld(const Scene& scene, std::vector<WorldItem>& items);
// Screen pixels per world unit under the main camera.
float WorldPixelsPerUnit(const Runtime& runtime);

// Where a world sprite lands on the screen: its box (x, y the top-left corner, in pixels) and whether its scale
// turns it over on an axis. Nothing when it is smaller than half a pixel.
struct SpriteOnScreen {
    Rect box;
    bool flipX, flipY;
};
std::optional<SpriteOnScreen> PlaceSprite(const Runtime& runtime, const SpriteRenderer& sprite, float pixelsPerUnit);

// The button looks: a held button sinks a little and darkens, a disabled one turns grey. The held look changes
// the drawing only; the button still takes the release where it was placed.
void ApplyButtonLook(const GameObject& object, UiPlacement& place, Color& tint);

// Texts are drawn at a ladder of sizes 8% apart and scaled to the exact one, so a text that grows or shrinks in an
// animation reuses a few pictures instead of being drawn anew every frame.
int TextPictureSize(float pixels);

inline Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace Engine
