#pragma once
#include <string>
#include <vector>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// One treasure of the list: in colour once unlocked, a black silhouette before.
class TreasureCell : public Engine::Behaviour {
public:
    Engine::Image* treasureIcon = nullptr;

    void UpdateTreasureItem(bool visible);
};

// The list of every treasure in table order.
class TreasureList : public Engine::SingleInstance<TreasureList, WindowBehaviour> {
public:
    Engine::GameObject* listHolder = nullptr;
    std::string treasureTemplate;
    std::vector<TreasureCell*> treasureCellList;
    int columns = 4;  // cells per row of the grid
    Engine::Vec2 cellStep{220, 220};

    void InitTreasureList();
    void ResetList();
    void UIShow();
    void UIHide();
};

}  // namespace Quillon::Lustra
