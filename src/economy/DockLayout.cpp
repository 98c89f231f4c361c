#include "economy/DockLayout.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Quillon::Lustra {
namespace {

// How many places of a group are in use: up to its outermost shown button.
int PlacesInUse(const std::vector<Engine::GameObject*>& group) {
    int used = 0;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i]->activeSelf()) used = static_cast<int>(i) + 1;
    return used;
}

void Place(const std::vector<Engine::GameObject*>& group, float direction, float shownStep, float scale) {
    for (size_t i = 0; i < group.size(); ++i) {
        group[i]->localPosition.x = direction * static_cast<float>(i) * shownStep;
        group[i]->localScale = {scale, scale, 1};
    }
}

}  // namespace

void DockLayout::Update() {
    if (!leftGroup || !rightGroup) return;
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    // The distance between the two groups' first places, where each group's first button stands, in the dock's own
    // units (the console may be drawn smaller or larger).
    const float span = (layout.RectOf(*rightGroup).Center().x - layout.RectOf(*leftGroup).Center().x) /
                       layout.PlacementOf(*leftGroup).k.x;
    const int places = PlacesInUse(left) + PlacesInUse(right);
    const float shownStep = places > 1 ? std::min(step, span / static_cast<float>(places - 1)) : step;
    const float scale = std::min(1.0f, shownStep / step);
    Place(left, 1, shownStep, scale);
    Place(right, -1, shownStep, scale);
}

}  // namespace Quillon::Lustra
