#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// When windows block the level-up dialog and touching jewels.
class UIManager : public Engine::SingleInstance<UIManager> {
public:
    struct Window {
        std::string owner;  // the class that shows it
        Engine::GameObject* root;
    };
    // Every window of the game, by the class that shows it.
    std::vector<Window> windows;
    // The windows that hold back the level-up dialog and the board while shown.
    std::vector<Engine::GameObject*> blockingWindows;

    void RegisterWindow(const std::string& shownBy, Engine::GameObject& root, bool blocks);
    bool blockPopupLevelUp() const;
    bool blockTapJewel() const;
    void ShowLevelBonus(int newLevel);

private:
    Engine::Routine WaitAndShow(int newLevel);
};

}  // namespace Quillon::Lustra
