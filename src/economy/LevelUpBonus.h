#pragma once
#include "core/ConfigManager.h"
#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The level-up dialog: shows the bonus row of the new level and grants it when claimed.
class LevelUpBonus : public Engine::SingleInstance<LevelUpBonus, WindowBehaviour> {
public:
    Engine::GameObject* pillowItem = nullptr;
    Engine::GameObject* coinItem = nullptr;
    Engine::GameObject* ticketItem = nullptr;
    Engine::Text* levelTxt = nullptr;
    Engine::Text* coinTxt = nullptr;
    Engine::Text* ticketTxt = nullptr;
    BonusData usingBonusData;
    int32_t usingLevel = 0;  // the level whose bonus is shown
    Engine::GameObject* closeBtn = nullptr;
    Engine::GameObject* levelImg = nullptr;
    Engine::GameObject* lightImg = nullptr;
    Engine::GameObject* titleImg = nullptr;

    void ShowLevelUpBonus(int newLevel);
    void ClaimClick();
    // One more board slot: made, popped in while the others glide to their new places, and counted.
    static void AddOneSlot();

private:
    Engine::Routine PlayReveal();
    void ShowItems();
    void FlyRewards();
};

}  // namespace Quillon::Lustra
