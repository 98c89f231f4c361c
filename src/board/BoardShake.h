#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Quillon::Lustra {

// A short shake of the whole board about its place, as a merge lands. It only moves the drawing: every slot is back
// where it was when the shake ends, and a drop during it is measured as usual.
class BoardShake : public Engine::Behaviour {
public:
    static constexpr double kSeconds = 0.24;
    static constexpr float kReach = 0.07f;  // board units at the start, fading to none

    void Shake();
    bool Shaking() const { return left > 0; }
    void Update() override;

private:
    Engine::Vec3 home{};
    double left = 0;
};

}  // namespace Quillon::Lustra
