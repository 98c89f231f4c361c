#pragma once
#include <string>
#include <vector>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// One treasure of the list: in colour once unlocked, a black silhouette before, with its name and bonus.
class TreasureCell : public Engine::Behaviour {
public:
    Engine::Image* treasureIcon = nullptr;
    Engine::Text* nameTxt = nullptr;
    Engine::Text* bonusTxt = nullptr;

    void UpdateTreasureItem(bool visible);
};

class ListLayout;

// The list of every treasure in table order.
class TreasureList : public Engine::SingleInstance<TreasureList, WindowBehaviour> {
public:
    Engine::GameObject* listHolder = nullptr;
    std::string treasureTemplate;
    std::vector<TreasureCell*> treasureCellList;
    ListLayout* pages = nullptr;  // the rows, a page at a time
    Engine::GameObject* PageUpBtn = nullptr;
    Engine::GameObject* PageDownBtn = nullptr;

    void InitTreasureList();
    void ResetList();
    // Opens on the page of the next treasure to unlock.
    void UIShow();
    void UIHide();
    void PageUp();
    void PageDown();

protected:
    void RefreshTexts() override { ResetList(); }

private:
    // An arrow is shown only while there is a page on its side.
    void ShowArrows();
};

}  // namespace Quillon::Lustra
