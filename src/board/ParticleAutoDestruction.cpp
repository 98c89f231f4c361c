/*
 * Plays the particle systems of a pooled effect when it is enabled, stops them when it is
 * disabled, and hands the object to Recover on the first fixed step that finds none of them alive.
 */
#include "board/ParticleAutoDestruction.h"

#include <algorithm>

#include "board/Recover.h"

namespace Quillon::Lustra {

void ParticleAutoDestruction::Awake() {
    PSList.clear();
    if (auto* own = gameObject().GetComponent<Engine::ParticleSystem>()) PSList.push_back(own);
    for (auto* c : gameObject().children())
        if (auto* ps = c->GetComponent<Engine::ParticleSystem>()) PSList.push_back(ps);
}

void ParticleAutoDestruction::OnEnable() {
    for (auto* ps : PSList) {
        ps->gameObject().SetActive(true);
        ps->Play();
    }
}

void ParticleAutoDestruction::OnDisable() {
    for (auto* ps : PSList) ps->Stop();
}

void ParticleAutoDestruction::FixedUpdate() {
    // An empty list counts as finished too, so an object without particle systems goes back at its
    // first fixed step.
    const bool finished = std::none_of(PSList.begin(), PSList.end(), [](auto* ps) { return ps->IsAlive(); });
    if (finished) Recover::instance->SetInPool(gameObject());
}

}  // namespace Quillon::Lustra
