#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// The speed watcher: at every fixed step while a boost runs it keeps the timers, the music and the shown
// income in step with the boost, and switches itself off at the first step without one.
class SpeedUpManager : public Engine::Behaviour {
public:
    bool hasSpeedX2 = false;

    void FixedUpdate() override;
};

}  // namespace Quillon::Lustra
