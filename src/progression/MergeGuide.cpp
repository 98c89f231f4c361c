/*
 * Centres a frame between the first two board slots and swings a pointer from one to the other.
 * Enabling must place the frame before the sweep starts, because the sweep measures both ends from
 * it.
 */
#include "progression/MergeGuide.h"

#include "board/Pillow.h"
#include "board/PillowsManager.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
Engine::Vec3 SlotAt(int index) {
    return PillowsManager::instance->pillowsList.at(static_cast<size_t>(index))->gameObject().position();
}
}  // namespace

void MergeGuide::OnEnable() {
    tipObj->SetActive(true);
    // With fewer than two slots the tip still shows, but there is nothing to sweep between.
    if (PillowsManager::instance->pillowsList.size() < 2) return;
    const Engine::Vec3 first = SlotAt(0), second = SlotAt(1);
    PointRangeObj->SetPosition({(first.x + second.x) / 2, (first.y + second.y) / 2, 0});
    StartRoutine(Sweep());
}

void MergeGuide::OnDisable() {
    tipObj->SetActive(false);
    T::Kill(*PointObj);
    PointObj->localScale = {1, 1, 1};
}

// The pointer moves in its frame's space, so the slots' world x is taken through the frame's scale.
Engine::Routine MergeGuide::Sweep() {
    T::Kill(*PointObj);
    const float mid = PointRangeObj->position().x;
    const float scale = PointRangeObj->lossyScale().x;
    // Slots at x 100 and 300 with scale 2 give mid 200 and local ends -50 and 50.
    const float from = (SlotAt(0).x - mid) / scale, to = (SlotAt(1).x - mid) / scale;
    PointObj->localPosition.x = to;
    for (;;) {
        co_await T::MoveLocalX(*PointObj, from, 0.35);
        co_await T::MoveLocalX(*PointObj, to, 0.35);
    }
}

}  // namespace Quillon::Lustra
