#pragma once
#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The new-jewel dialog: the two merged jewels slide together and the jewel of the level just reached pops up
// on its tray, with a badge when it is the top level of the jewel table.
class Lustra : public Engine::SingleInstance<Lustra, WindowBehaviour> {
public:
    Engine::GameObject* lightObj = nullptr;
    Engine::GameObject* bestObj = nullptr;
    Engine::GameObject* subTitleObj = nullptr;
    Engine::GameObject* closeBtn = nullptr;
    Engine::GameObject* shareBtn = nullptr;  // shares the new jewel's picture; comes with the close button
    Engine::GameObject* titleObj = nullptr;
    Engine::GameObject* trayObj = nullptr;
    Engine::Image* left = nullptr;
    Engine::Image* right = nullptr;
    Engine::Image* center = nullptr;
    Engine::GameObject* mergeLightObj = nullptr;

    // Half the distance the merged jewels slide in from, in the window's units.
    static constexpr float kSlideFrom = 250;

    void ShowLustra(int fromIndex);
    void UIHide();

protected:
    void RefreshTexts() override;

private:
    int newLevel = 0;  // the level the dialog celebrates

    void StopAnimations();
    bool IsTopLevel() const;
    Engine::Routine SlideIn(Engine::GameObject& jewel, float from);
    Engine::Routine Flash();
    Engine::Routine Title();
    Engine::Routine Tray();
    Engine::Routine NewJewel();
};

}  // namespace Quillon::Lustra
