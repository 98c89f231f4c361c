#pragma once
#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// Points a player who has stopped playing at the next move: after a while without a touch, the best pair that can
// merge pulses on its slots; on a full board with nothing to merge, the sack does. Never while a window is open, a
// jewel is held or the tutorial is pointing, and any touch ends it.
class IdleHint : public Engine::SingleInstance<IdleHint> {
public:
    static constexpr double kIdleSeconds = 8;
    static constexpr double kBeatSeconds = 1;
    static constexpr float kSwell = 0.12f;  // how much larger a pulsing slot or sack grows at the top of a beat

    void Update() override;
    // What pulses now: the two slots of a pair, or the sack; empty while no hint shows.
    const std::vector<Engine::GameObject*>& Pulsing() const { return pulsing; }

private:
    static bool Quiet();
    static std::vector<Engine::GameObject*> Target();
    void Stop();

    uint64_t lastActivity = 0;
    double idleSince = 0;
    double pulseSince = 0;
    std::vector<Engine::GameObject*> pulsing;
};

}  // namespace Quillon::Lustra
