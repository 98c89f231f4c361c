#include "board/BoardFraming.h"

#include <algorithm>
#include <cmath>

#include "board/BoardGeometry.h"
#include "board/PillowsManager.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {
namespace {
constexpr float kSlotHalf = 0.81f;  // half a slot picture's width, a little more than half its height
constexpr float kMargin = 0.2f;     // room for a pulsing jewel, the drag frame and the floating amounts
// A small board may grow past the size its camera gives it: a little on any screen, and on a screen wider or broader
// than a phone's until a slot is this share of the screen's short side (as large as a phone's four slots look), so
// a tutorial board fills the height of a wide screen instead of keeping its phone size, never swollen past that.
constexpr float kLargest = 1.4f;
constexpr float kSlotOfShortSide = 0.42f;

// Half the grid's width and height in board units at scale 1, with room for its slots' pictures and effects.
Engine::Vec2 HalfExtent(int slots) {
    return {
        static_cast<float>(BoardGeometry::Columns(slots) - 1) * BoardGeometry::kColumnStep * 0.5f + kSlotHalf + kMargin,
        static_cast<float>(BoardGeometry::Rows(slots) - 1) * BoardGeometry::kRowStep * 0.5f + kSlotHalf + kMargin};
}

float UnitsPerPixel(const Engine::Camera& camera) {
    return 2 * camera.orthographicSize / static_cast<float>(Engine::Runtime::Get().screenHeight());
}

float Scale(Engine::Vec2 roomPixels, Engine::Vec2 half, float unitsPerPixel) {
    const Engine::Runtime& rt = Engine::Runtime::Get();
    const auto shortSide = static_cast<float>(std::min(rt.screenWidth(), rt.screenHeight()));
    const float largest = std::max(kLargest, kSlotOfShortSide * shortSide * unitsPerPixel / (2 * kSlotHalf));
    return std::clamp(
        std::min({roomPixels.y * unitsPerPixel / (2 * half.y), roomPixels.x * unitsPerPixel / (2 * half.x), largest}),
        0.3f, largest);
}

}  // namespace

float BoardFraming::WidthAt(float height, int slots) const {
    const auto* camera = gameObject().GetComponent<Engine::Camera>();
    if (!camera || slots <= 0) return 0;
    const Engine::Vec2 half = HalfExtent(slots);
    const float unitsPerPixel = UnitsPerPixel(*camera);
    return Scale({1e9f, height}, half, unitsPerPixel) * 2 * half.x / unitsPerPixel;
}

Engine::Rect BoardFraming::Band() const {
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    return layout.ToScreen(layout.RectOf(*band));
}

Engine::Rect BoardFraming::OnScreen(const Engine::SpriteRenderer& picture) {
    const Engine::Runtime& rt = Engine::Runtime::Get();
    const Engine::GameObject& o = picture.gameObject();
    const float pixelsPerUnit =
        static_cast<float>(rt.screenHeight()) / (2 * (rt.mainCamera ? rt.mainCamera->orthographicSize : 5));
    const Engine::Vec3 scale = o.lossyScale();
    const float w = picture.size.x * std::abs(scale.x) * pixelsPerUnit,
                h = picture.size.y * std::abs(scale.y) * pixelsPerUnit;
    const Engine::Vec2 at = rt.WorldToScreen(o.position());
    return {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
}

void BoardFraming::Update() {
    const auto* camera = gameObject().GetComponent<Engine::Camera>();
    const int n = static_cast<int>(PillowsManager::instance->pillowsList.size());
    if (!camera || !band || !holder || n == 0) return;
    const Engine::Runtime& rt = Engine::Runtime::Get();
    const Engine::Rect room = Band();
    const auto screenW = static_cast<float>(rt.screenWidth()), screenH = static_cast<float>(rt.screenHeight());
    const float unitsPerPixel = UnitsPerPixel(*camera);
    const float scale = Scale({room.w, room.h}, HalfExtent(n), unitsPerPixel);
    holder->localScale = {scale, scale, 1};
    // The board's centre (the world origin) sits in the middle of the band.
    const Engine::Vec2 middle = room.Center();
    gameObject().localPosition.x = (0.5f - middle.x / screenW) * screenW * unitsPerPixel;
    gameObject().localPosition.y = -(0.5f - middle.y / screenH) * 2 * camera->orthographicSize;
}

}  // namespace Quillon::Lustra
