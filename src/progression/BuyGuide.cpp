/*
 * Pulses the pointer between scale 1 and 0.8 once enabled, 0.15 each way.
 */
#include "progression/BuyGuide.h"

#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

void BuyGuide::OnEnable() { StartRoutine(Pulse()); }

void BuyGuide::OnDisable() {
    T::Kill(*PointObj);
    // A tween killed midway would otherwise leave the pointer shrunken.
    PointObj->localScale = {1, 1, 1};
}

Engine::Routine BuyGuide::Pulse() {
    T::Kill(*PointObj);
    for (;;) {
        co_await T::Scale(*PointObj, 0.8f, 0.15);
        co_await T::Scale(*PointObj, 1.0f, 0.15);
    }
}

}  // namespace Quillon::Lustra
