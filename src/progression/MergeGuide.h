#pragma once
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace Quillon::Lustra {

// The merge hint: its pointer sweeps between the first two board slots while the hint shows, with the hint's
// text on the main screen.
class MergeGuide : public Engine::Behaviour {
public:
    Engine::GameObject* PointRangeObj = nullptr;
    Engine::GameObject* PointObj = nullptr;
    Engine::GameObject* tipObj = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Sweep();
};

}  // namespace Quillon::Lustra
