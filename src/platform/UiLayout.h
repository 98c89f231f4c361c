#pragma once
#include "platform/Math.h"
#include "platform/SafeArea.h"

namespace Engine {

class GameObject;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // lower-left corner and size
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// Where an interface object lands on the canvas, the same for drawing and for the pointer. Its rectangle is laid
// out in its parent's before any scaling; every scale on the way down (its own and its ancestors', each about
// that object's pivot) then takes canvas point p to p * k + t, so a zooming window carries its children along.
// A turn spins the object in place about its shown centre; it does not carry the children round.
struct UiPlacement {
    Rect laid;           // canvas units, before scaling
    Vec2 k{1, 1}, t;     // the scaling of every ancestor and the object itself
    float rotation = 0;  // degrees, counter-clockwise, summed down the ancestors

    void ScaleAbout(Vec2 centre, float sx, float sy);
    Rect Shown() const;                // canvas units, as the player sees it before the turn
    bool Contains(Vec2 canvas) const;  // inside the shown rectangle, turned
};

// Places interface rectangles on the canvas and converts between screen pixels and canvas units.
// Screen pixels have their origin at the top left, canvas units at the bottom left.
class UiLayout {
public:
    void SetScreen(int width, int height, Vec2 reference, float matchWidthOrHeight);
    float scaleFactor() const { return scale; }  // screen pixels per canvas unit
    Vec2 canvasSize() const { return {screenW / scale, screenH / scale}; }
    // The insets in screen pixels, and the part of the canvas inside them, in canvas units.
    void SetSafeArea(SafeArea insets) { safe = insets; }
    SafeArea safeArea() const { return safe; }
    Rect SafeRect() const;

    // The canvas root fills the canvas; an object is placed in its parent's placement.
    UiPlacement Whole() const;
    static UiPlacement Place(const GameObject& object, const UiPlacement& parent);
    UiPlacement PlacementOf(const GameObject& object) const;
    Rect RectOf(const GameObject& object) const { return PlacementOf(object).Shown(); }  // canvas units

    Vec2 ScreenToCanvas(Vec2 screen) const { return {screen.x / scale, (screenH - screen.y) / scale}; }
    Vec2 CanvasToScreen(Vec2 canvas) const { return {canvas.x * scale, screenH - canvas.y * scale}; }
    Rect ToScreen(const Rect& canvas) const;  // screen pixels; x, y the top-left corner

private:
    float screenW = 1080, screenH = 1920, scale = 1;
    SafeArea safe;
};

}  // namespace Engine
