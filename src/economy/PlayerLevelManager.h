#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// The player's level bar and experience.
class PlayerLevelManager : public Engine::Behaviour {
public:
    static PlayerLevelManager* instance;

    Engine::Slider* expSlider = nullptr;
    Engine::GameObject* BarImg = nullptr;

    void Awake() override;
    void UpdateProgress(int point);
    void LevelUp();
    void ResetSlider();
    int HighestLevel() const;
};

}  // namespace Quillon::Lustra
