/*
 * Sets up jewels and presses buttons for the tests through the game's own spawning, saving and
 * click handling.
 */
#include "GameHarness.h"

#include "board/BoardObjectManager.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace LustraTest {

Quillon::Lustra::Jewel& GameHarness::Place(int level, int slot) {
    // SpawnAJewel takes one less than the level a test names: level 1 goes in as 0.
    auto& jewel = Quillon::Lustra::BoardObjectManager::instance->SpawnAJewel(level - 1, Slot(slot), false);
    jewel.SetOrder();
    data().SaveJewelAndBoxData();
    return jewel;
}

bool GameHarness::Press(const std::string& handler) {
    // Objects whose button cannot be clicked now are passed over, so a hidden or covered match
    // does not count as a press.
    for (const auto& o : rt().scene.objects())
        if (auto* b = o->GetComponent<Engine::Button>(); b && b->handler == handler && Engine::Input::IsClickable(*b))
            return Engine::Input::Click(*b);
    return false;
}

}  // namespace LustraTest
