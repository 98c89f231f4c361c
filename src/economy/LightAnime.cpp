/*
 * Spins its object by chaining one full-turn tween after another.
 */
#include "economy/LightAnime.h"

#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

void LightAnime::OnEnable() { Turn(); }
void LightAnime::OnDisable() { T::Kill(gameObject()); }

void LightAnime::Turn() {
    Engine::GameObject& target = gameObject();
    T::Kill(target);
    // Linear speed keeps the join between turns from showing.
    T::Rotate(target, target.localRotation + 360, 3).SetEase(Engine::Ease::Linear).OnComplete([this] { Turn(); });
}

}  // namespace Quillon::Lustra
