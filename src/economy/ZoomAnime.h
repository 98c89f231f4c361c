#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// Makes its object throb, over and over while it is active, to draw the eye.
class ZoomAnime : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Throb();
};

}  // namespace Quillon::Lustra
