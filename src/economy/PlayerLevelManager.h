#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The player's level bar and experience.
class PlayerLevelManager : public Engine::SingleInstance<PlayerLevelManager> {
public:
    Engine::Slider* expSlider = nullptr;
    Engine::GameObject* BarImg = nullptr;
    Engine::Text* expTxt = nullptr;  // the bar's figure: experience and the target of the next level

    void UpdateProgress(int point);
    void LevelUp();
    void ResetSlider();
    int HighestLevel() const;
};

}  // namespace Quillon::Lustra
