#pragma once
#include <vector>

#include "platform/GameObject.h"

namespace Quillon::Lustra {

// Keeps the dock's feature buttons apart. Each button has a fixed place in its group: the left group counts from
// the left edge rightwards, the right group from the right edge leftwards. While the places in use would not fit
// the dock's width at the full step, the step and the buttons shrink together until they do.
class DockLayout : public Engine::Behaviour {
public:
    Engine::GameObject* leftGroup = nullptr;   // anchored at the dock's left, its buttons in their places' order
    Engine::GameObject* rightGroup = nullptr;  // anchored at the dock's right
    std::vector<Engine::GameObject*> left, right;
    float step = 170;  // canvas units between places at full size

    void Update() override;
};

}  // namespace Quillon::Lustra
