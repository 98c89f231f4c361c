#include "economy/ZoomAnime.h"

#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

void ZoomAnime::OnEnable() { StartRoutine(Throb()); }
void ZoomAnime::OnDisable() { T::Kill(gameObject()); }

// 0.15 s pause, five 0.1 s beats (0.8, 1.1, 0.8, 1.05, 1), a 0.5 s rest and a last 0.1 s beat: 1.25 s.
Engine::Routine ZoomAnime::Throb() {
    Engine::GameObject& target = gameObject();
    T::Kill(target);
    const auto beat = [](float to) { return Engine::Vec3{to, to, 1}; };
    for (;;) {
        co_await T::Scale(target, beat(0.8f), 0.1).SetDelay(0.15);
        for (const float to : {1.1f, 0.8f, 1.05f, 1.0f}) co_await T::Scale(target, beat(to), 0.1);
        co_await T::Scale(target, beat(1), 0.1).SetDelay(0.5);
    }
}

}  // namespace Quillon::Lustra
