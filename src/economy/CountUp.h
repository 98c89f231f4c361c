#pragma once
#include <functional>

#include "platform/GameObject.h"

namespace Quillon::Lustra {

// A counter catching up with an amount just granted. The amount is stored at once; the counter holds part of it
// back and lets it in over a short time, so the player sees the reward arrive. `Held()` is the part not shown
// yet, 0 whenever the counter reads the stored value.
class CountUp {
public:
    // Holds back `amount` for `delay` seconds, then counts it in over `seconds`, calling `redraw` at each step.
    // The count runs as a tween on `label`; a new count first lets in what the running one still holds.
    void Start(Engine::GameObject& label, double amount, double delay, double seconds, std::function<void()> redraw);
    double Held() const { return held; }

private:
    double held = 0;
};

}  // namespace Quillon::Lustra
