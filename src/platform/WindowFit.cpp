#include "platform/WindowFit.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr float kGrowsFrom = 0.7f;  // width over height
constexpr float kShare = 0.94f;     // of the safe area a grown window takes
constexpr float kLargest = 1.5f;
constexpr float kRibbonAbove = 68;  // a title ribbon rises this far over the panel
}  // namespace

void FitWindow(GameObject& root, Vec2 panel, const UiLayout& layout) {
    const Rect safe = layout.SafeRect();
    const Vec2 canvas = layout.canvasSize();
    const Vec2 middle{(safe.x + safe.w * 0.5f) / canvas.x, (safe.y + safe.h * 0.5f) / canvas.y};
    const bool grows = safe.w > safe.h * kGrowsFrom;
    const float fit = std::min(safe.w / panel.x, safe.h / (panel.y + 2 * kRibbonAbove));
    const float k = std::min(fit, grows ? std::clamp(kShare * fit, 1.0f, kLargest) : 1.0f);
    root.anchor = root.pivot = middle;
    // Drawn smaller, the shade is laid out larger by as much, so that it still covers the screen.
    root.size = k < 1 ? Vec2{canvas.x / k, canvas.y / k} : Vec2{};
    root.localScale = {k, k, 1};
    for (GameObject* child : root.children()) child->anchor = middle;
}

}  // namespace Engine
