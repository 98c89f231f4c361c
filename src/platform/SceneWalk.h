#pragma once
#include <map>
#include <optional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/SceneDrawing.h"
#include "platform/UiLayout.h"

namespace Engine {

class Runtime;

// Draws one frame of the scene on a backend's canvas: the camera backdrop, the board world by drawing order, then
// the interface canvas; stacked window shades drawn as one, nothing drawn under a window that hides the whole
// screen, and no drawing that a later opaque one hides. A frame that would draw just what the last one drew is not
// drawn: a still screen costs no drawing, and the backend need not present it.
class SceneWalk {
public:
    SceneWalk(Runtime& game, Canvas& target) : runtime(game), canvas(target) {}
    // Whether the frame was drawn: false when the screen shows it already.
    bool Draw();
    // The next frame is drawn whatever it holds: the screen lost its pixels (an exposure, a resize) or a picture
    // it shows has changed under the same id (a picture the page has just decoded).
    void Invalidate() { invalid = true; }
    // The boxes of the screen the last drawn frame drew: the whole screen, or the parts that changed.
    const std::vector<PixelBox>& drawnBoxes() const { return list.drawnBoxes(); }
    // The pixel size each interface text was shown at in the last frame, after its fit (0 when it was not drawn).
    float ShownPixels(const Text& text) const {
        const auto found = shownPixels.find(&text);
        return found == shownPixels.end() ? 0 : found->second;
    }

private:
    // Where an interface object lands, as the pointer finds it, plus the tint it passes to its children and how
    // much the shades of windows above darken it.
    struct UiFrame {
        UiPlacement place;
        Color tint;
        float dim = 1;
    };

    // How a drawing is turned: counter-clockwise degrees about a point of it (its centre when none), and mirrored.
    struct Turn {
        float degrees = 0;
        std::optional<Vec2> about;
        bool flipX = false, flipY = false;
    };
    void Copy(const PreparedPicture& t, Color c, const std::optional<PixelBox>& part, const Rect& dst,
              const Turn& turn);
    static Turn TurnAbout(float degrees, Vec2 centre, const Rect& dst);
    const GameObject* FrontCover();
    float ShadeCover(const GameObject& layer);
    std::vector<float> PlanShades(const std::vector<const GameObject*>& layers);
    void DrawBackdrop();
    void DrawWorld();
    void DrawSprite(const SpriteRenderer& sprite, float pixelsPerUnit);
    void DrawWorldText(const Text& text, float pixelsPerUnit);
    void DrawParticles(const ParticleSystem& particles, float pixelsPerUnit);
    void DrawUi(const GameObject& object, const UiFrame& parent);
    void DrawImage(const Image& image, const Rect& screen, Color tint, float fill, float rotation);
    void DrawSliced(const Image& image, const Rect& screen, Color tint, float canvasToPixels, float rotation);
    void DrawText(const Text& text, const Rect& screen, Color tint, float dim, float canvasToPixels, float rotation);

    Runtime& runtime;
    Canvas& canvas;
    DrawList list;
    std::vector<WorldItem> world;
    std::map<const GameObject*, float> sliderFills;  // fill objects of sliders, with the slider's value
    std::map<const GameObject*, float> shades;       // the screen's shades, with the cover each is drawn at
    std::map<const Text*, float> shownPixels;
    bool invalid = false;
};

}  // namespace Engine
