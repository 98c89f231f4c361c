/*
 * Turns an object's anchor, pivot, size and scale into a rectangle on the canvas, and canvas units
 * into screen pixels. PlacementOf climbs to the topmost interface object and places each one in
 * its parent's result on the way back. The scale set by SetScreen feeds the canvas size and the
 * conversions, so it has to be set before they are used.
 */
#include "platform/UiLayout.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"

namespace Engine {

// Puts the new scaling inside the one already held, so t must change while k still has its old
// value. From k = 1 and t = 0, halving about 100 gives t = 50 and k = 0.5: 100 stays, 200 goes to
// 150.
void UiPlacement::ScaleAbout(Vec2 centre, float sx, float sy) {
    t.x += k.x * centre.x * (1 - sx);
    t.y += k.y * centre.y * (1 - sy);
    k.x *= sx;
    k.y *= sy;
}

Rect UiPlacement::Shown() const { return {laid.x * k.x + t.x, laid.y * k.y + t.y, laid.w * k.x, laid.h * k.y}; }

bool UiPlacement::Contains(Vec2 canvas) const {
    const Rect shown = Shown();
    if (rotation == 0) return shown.Contains(canvas);
    // Turn the point back about the centre the picture spins on, then test the upright rectangle.
    const Vec2 c = shown.Center();
    const float rad = rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float dx = canvas.x - c.x, dy = canvas.y - c.y;
    const float ux = dx * cs + dy * sn, uy = dy * cs - dx * sn;
    return std::abs(ux) <= shown.w * 0.5f && std::abs(uy) <= shown.h * 0.5f;
}

void UiLayout::SetScreen(int width, int height, Vec2 reference, float match) {
    screenW = static_cast<float>(width);
    screenH = static_cast<float>(height);
    // Blend the width and height ratios on a log scale, so a half blend treats both sides alike.
    const float logW = std::log2(screenW / reference.x);
    const float logH = std::log2(screenH / reference.y);
    // Ratios 2 and 0.5 blended at 0.5 give 1; match 0 follows the width alone and 1 the height.
    scale = std::exp2(Lerp(logW, logH, match));
}

Rect UiLayout::SafeRect() const {
    const Vec2 size = canvasSize();
    const auto units = [this](int pixels) { return static_cast<float>(pixels) / scale; };
    return {units(safe.left), units(safe.bottom), size.x - units(safe.left) - units(safe.right),
            size.y - units(safe.bottom) - units(safe.top)};
}

UiPlacement UiLayout::Whole() const {
    const Vec2 size = canvasSize();
    UiPlacement whole;
    whole.laid = {0, 0, size.x, size.y};
    return whole;
}

UiPlacement UiLayout::Place(const GameObject& o, const UiPlacement& parent) {
    const Rect& outer = parent.laid;
    // A size of 0 stretches over the parent on that axis.
    const float w = o.size.x > 0 ? o.size.x : outer.w, h = o.size.y > 0 ? o.size.y : outer.h;
    // In a parent 1000 wide at x 0, anchor 0.5 and position 100 put the pivot at 600; a width of
    // 200 with pivot 0.5 then starts at 500.
    const Vec2 pivot{outer.x + outer.w * o.anchor.x + o.localPosition.x,
                     outer.y + outer.h * o.anchor.y + o.localPosition.y};
    UiPlacement placed = parent;
    placed.laid = {pivot.x - w * o.pivot.x, pivot.y - h * o.pivot.y, w, h};
    placed.ScaleAbout(pivot, o.localScale.x, o.localScale.y);
    placed.rotation += o.localRotation;
    return placed;
}

UiPlacement UiLayout::PlacementOf(const GameObject& object) const {
    const GameObject* parent = object.parent();
    // The climb ends here: such an object takes the whole canvas, whatever its own size or anchor.
    if (!parent || parent->layer != Layer::UI) return Whole();
    return Place(object, PlacementOf(*parent));
}

Rect UiLayout::ToScreen(const Rect& canvas) const {
    return {canvas.x * scale, screenH - (canvas.y + canvas.h) * scale, canvas.w * scale, canvas.h * scale};
}

}  // namespace Engine
