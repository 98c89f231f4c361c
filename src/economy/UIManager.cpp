#include "economy/UIManager.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "economy/LevelUpBonus.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

void UIManager::RegisterWindow(const std::string& shownBy, Engine::GameObject& root, bool blocks) {
    windows.push_back({shownBy, &root});
    if (blocks) blockingWindows.push_back(&root);
}

bool UIManager::blockPopupLevelUp() const {
    return std::any_of(blockingWindows.begin(), blockingWindows.end(),
                       [](const Engine::GameObject* w) { return w->activeInHierarchy(); });
}

bool UIManager::blockTapJewel() const {
    // The level-up dialog holds the board but never holds back itself.
    return blockPopupLevelUp() || LevelUpBonus::instance->UIObj->activeInHierarchy();
}

void UIManager::ShowLevelBonus(int newLevel) {
    Engine::Runtime::Get().scheduler.StartRoutine(this, WaitAndShow(newLevel));
}

// Level-ups waiting together are shown one after another, each until it is claimed.
Engine::Routine UIManager::WaitAndShow(int newLevel) {
    while (blockTapJewel()) co_await Engine::WaitSeconds{0.5};
    if (GameDataManager::instance->IsLevelUpPending(newLevel)) LevelUpBonus::instance->ShowLevelUpBonus(newLevel);
}

}  // namespace Quillon::Lustra
