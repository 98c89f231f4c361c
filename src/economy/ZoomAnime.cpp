#include "economy/ZoomAnime.h"

#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

void ZoomAnime::OnEnable() { Throb(); }
void ZoomAnime::OnDisable() { T::Kill(gameObject()); }

// 0.15 s pause, five 0.1 s beats (0.8, 1.1, 0.8, 1.05, 1), a 0.5 s rest and a last 0.1 s beat: 1.25 s.
void ZoomAnime::Throb() {
    Engine::GameObject& target = gameObject();
    T::Kill(target);
    const auto beat = [&target](float to) { return Engine::Vec3{to, to, 1}; };
    T::Scale(target, beat(0.8f), 0.1).SetDelay(0.15).OnComplete([this, &target, beat] {
        T::Scale(target, beat(1.1f), 0.1).OnComplete([this, &target, beat] {
            T::Scale(target, beat(0.8f), 0.1).OnComplete([this, &target, beat] {
                T::Scale(target, beat(1.05f), 0.1).OnComplete([this, &target, beat] {
                    T::Scale(target, beat(1), 0.1).OnComplete([this, &target, beat] {
                        T::Scale(target, beat(1), 0.1).SetDelay(0.5).OnComplete([this] { Throb(); });
                    });
                });
            });
        });
    });
}

}  // namespace Quillon::Lustra
