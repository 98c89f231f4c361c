#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "progression/MissionData.h"

namespace Quillon::Lustra {

// One row of the missions window: the medal, the mission with its target, the bar, the rubies of the stage and
// the claim button.
class MissionItem : public Engine::Behaviour {
public:
    Engine::Image* missionIcon = nullptr;
    Engine::SpriteRef icon1, icon2, icon3;  // the medals of low, middle and finished levels
    Engine::GameObject* rewardBtn = nullptr;
    Engine::Slider* missionSlider = nullptr;
    Engine::Text* gemNumTxt = nullptr;
    Engine::Text* missionLable = nullptr;
    Engine::Text* missionNumLable = nullptr;
    int32_t MID = 0;
    int32_t Mlv = 0;
    int32_t MRlv = 0;
    int32_t M_Rubies_Num = 0;
    int32_t MNum = 0;
    int32_t MTag = 0;
    MissionData::Stages missionInts{};

    void SetInts();
    void updateMissionitem(int i);
    void SetIcon();
    void SetBar(int32_t num, int32_t max);
    // The claim button.
    void GetReward();
    bool Claimable() const { return rewardBtn->activeSelf(); }
};

}  // namespace Quillon::Lustra
