#pragma once
#include <string>
#include <vector>

#include "board/Pillow.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// Creates and lays out the board slots and answers the board queries.
class PillowsManager : public Engine::SingleInstance<PillowsManager> {
public:
    Engine::Camera* mainCamera = nullptr;
    Engine::GameObject* pillowHolder = nullptr;
    std::string pillowCell;  // slot template
    std::vector<Pillow*> pillowsList;
    double earningPerSec = 0;
    float SystemNum = 0;

    void OnScreenResize() override;
    void SpawnPillows();
    void SpawnNewPillow(int i);
    void UpdatePillowPosition();
    // The same layout for a board that has just grown: the newest slot pops in from nothing and the others glide
    // to their new places, carrying their pieces with them.
    void GlidePillowsToPlaces();
    void SetCameraPos(int n);
    Pillow* GetEmptyPillow() const;
    int EmptyPillowCount() const;
    Pillow* GetNearestPillow(float x, float y) const;
    double GetEarnNum();
    void SetMergeBG(int level);
    void SetNormalBG();
};

}  // namespace Quillon::Lustra
