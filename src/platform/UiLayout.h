#pragma once
#include "platform/Math.h"

namespace Engine {

class GameObject;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // lower-left corner and size
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// Places interface rectangles on the canvas and converts between screen pixels and canvas units.
// Screen pixels have their origin at the top left, canvas units at the bottom left.
class UiLayout {
public:
    void SetScreen(int width, int height, Vec2 reference, float matchWidthOrHeight);
    float scaleFactor() const { return scale; }   // screen pixels per canvas unit
    Vec2 canvasSize() const { return {screenW / scale, screenH / scale}; }
    Rect RectOf(const GameObject& object) const;  // canvas units; the canvas root fills the canvas
    Vec2 ScreenToCanvas(Vec2 screen) const { return {screen.x / scale, (screenH - screen.y) / scale}; }
    Vec2 CanvasToScreen(Vec2 canvas) const { return {canvas.x * scale, screenH - canvas.y * scale}; }

private:
    float screenW = 1080, screenH = 1920, scale = 1;
};

}  // namespace Engine
