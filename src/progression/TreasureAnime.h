#pragma once
#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The short celebration of a treasure just unlocked; it closes itself.
class TreasureAnime : public Engine::SingleInstance<TreasureAnime, WindowBehaviour> {
public:
    Engine::Image* treasureIcon = nullptr;
    Engine::GameObject* title = nullptr;
    Engine::GameObject* detailTxt1 = nullptr;
    Engine::GameObject* detailTxt2 = nullptr;
    Engine::Text* detailLabel2 = nullptr;  // the text label of detailTxt2
    Engine::Text* nameLabel = nullptr;     // the treasure's name, in detailTxt2
    Engine::GameObject* lightImg = nullptr;

    void UIShow(int unlocked);

protected:
    void RefreshTexts() override;

private:
    Engine::Routine StartAnime();
};

}  // namespace Quillon::Lustra
