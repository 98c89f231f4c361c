#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// Turns its object (light rays) a full circle every 3 seconds, endlessly while it is active.
class LightAnime : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Turn();
};

}  // namespace Quillon::Lustra
