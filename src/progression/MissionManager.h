#pragma once
#include <string>
#include <vector>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

class MissionItem;

// The missions window: seven rows, one per mission, and the indicator on the missions button that tells the
// player a reward is waiting.
class MissionManager : public Engine::SingleInstance<MissionManager, WindowBehaviour> {
public:
    Engine::GameObject* pointAni = nullptr;
    std::string MissionCellTemplate;
    Engine::GameObject* MissionListObj = nullptr;
    std::vector<MissionItem*> MissionList;

    void Awake() override;
    // Builds the rows at start-up and fills them, so the indicator shows a reward left waiting.
    void UpdateMissionList();
    // One event toward mission i: counted and stored at once, and its row refreshed.
    void AddMissionNum(int i);
    // The exploit reset counts toward its mission here.
    void CountExploit();
    void SetCell();
    void UIShow();
    void UIHide();
    // The indicator shows while any mission can be claimed.
    void RefreshIndicator();
};

}  // namespace Quillon::Lustra
