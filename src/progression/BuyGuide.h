#pragma once
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace Quillon::Lustra {

// The buy hint over the main screen's buy button: its pointer pulses while the hint shows.
class BuyGuide : public Engine::Behaviour {
public:
    Engine::GameObject* PointRangeObj = nullptr;
    Engine::GameObject* PointObj = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Pulse();
};

}  // namespace Quillon::Lustra
