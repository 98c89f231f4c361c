/*
 * Rocks the board along a fading sine for 0.24 seconds, then restores the saved position.
 */
#include "board/BoardShake.h"

#include <cmath>

#include "platform/Runtime.h"

namespace Quillon::Lustra {

void BoardShake::Shake() {
    // A second shake during the first keeps the old home; saving the shifted position would leave
    // the board displaced.
    if (left <= 0) home = gameObject().localPosition;
    left = kSeconds;
}

void BoardShake::Update() {
    if (left <= 0) return;
    left -= Engine::Runtime::Get().deltaTime();
    if (left <= 0) {
        gameObject().localPosition = home;
        return;
    }
    // Three swings each way, smaller each time.
    const double t = kSeconds - left;
    const auto reach = static_cast<float>(left / kSeconds) * kReach;
    const auto swing = static_cast<float>(std::sin(t / kSeconds * 6 * 3.14159265358979));
    gameObject().localPosition = home + Engine::Vec3{reach * swing, reach * swing * 0.4f, 0};
}

}  // namespace Quillon::Lustra
