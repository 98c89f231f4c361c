/*
 * Runs a held-back amount down to zero as a tween, redrawing the counter at each step.
 */
#include "economy/CountUp.h"

#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

void CountUp::Start(Engine::GameObject& label, double amount, double delay, double seconds,
                    std::function<void()> redraw) {
    Engine::TweenEngine& tweens = Engine::Runtime::Get().tweens;
    // This must precede setting held, since the old tween's OnKill resets held to 0.
    tweens.Kill(label);
    held = amount;
    redraw();
    tweens
        .Add(label, seconds, nullptr,
             [this, amount, redraw](float progress) {
                 // With 200 granted, progress 0.25 still holds back 150.
                 held = amount * static_cast<double>(1 - progress);
                 redraw();
             })
        .SetDelay(delay)
        .OnKill([this, redraw] {
            held = 0;
            redraw();
        });
}

}  // namespace Quillon::Lustra
