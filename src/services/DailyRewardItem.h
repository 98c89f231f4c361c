#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// One cell of the daily reward window: its amount of boost seconds, and the marks of a claimed day.
class DailyRewardItem : public Engine::Behaviour {
public:
    Engine::Text* rewardTxt = nullptr;
    Engine::GameObject* getedImg = nullptr;
    Engine::GameObject* coverImg = nullptr;
    int32_t rewardItemID = 0;
    int32_t rewardItemCount = 0;
    int32_t day = 0;
    // The cell's card, tinted `todayColor` on the day the claim button pays, so the player sees what comes.
    Engine::Image* cardImg = nullptr;
    Engine::Color todayColor;

    // Shows reward `index`, marked as claimed when the streak has passed it and as today's when it is next.
    void SetCellInfo(int index);
    void HideCover();
    // The claim of this cell: the streak moves on and the boost seconds are granted.
    void GetReward();
};

}  // namespace Quillon::Lustra
