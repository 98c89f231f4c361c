#include "platform/UiLayout.h"

#include <cmath>

#include "platform/GameObject.h"

namespace Engine {

void UiLayout::SetScreen(int width, int height, Vec2 reference, float match) {
    screenW = static_cast<float>(width);
    screenH = static_cast<float>(height);
    // Blend the width and height ratios on a log scale, so a half blend treats both sides alike.
    const float logW = std::log2(screenW / reference.x);
    const float logH = std::log2(screenH / reference.y);
    scale = std::exp2(Lerp(logW, logH, match));
}

Rect UiLayout::RectOf(const GameObject& object) const {
    const GameObject* parent = object.parent();
    if (!parent || parent->layer != Layer::UI) {
        const Vec2 size = canvasSize();
        return {0, 0, size.x, size.y};
    }
    const Rect outer = RectOf(*parent);
    // A size of 0 stretches over the parent on that axis.
    const float w = (object.size.x > 0 ? object.size.x : outer.w) * object.localScale.x;
    const float h = (object.size.y > 0 ? object.size.y : outer.h) * object.localScale.y;
    const float px = outer.x + outer.w * object.anchor.x + object.localPosition.x;
    const float py = outer.y + outer.h * object.anchor.y + object.localPosition.y;
    return {px - w * object.pivot.x, py - h * object.pivot.y, w, h};
}

}  // namespace Engine
