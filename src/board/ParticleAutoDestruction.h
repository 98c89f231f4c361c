#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// Hands an effect back to the pools once all of its particles are gone.
class ParticleAutoDestruction : public Engine::Behaviour {
public:
    std::vector<Engine::ParticleSystem*> PSList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace Quillon::Lustra
