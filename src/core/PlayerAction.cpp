/*
 * Nested actions each open a store batch, and the end of the outermost one saves the game.
 */
#include "core/PlayerAction.h"

#include "core/GameDataManager.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

int PlayerAction::depth = 0;

PlayerAction::PlayerAction() {
    Engine::Runtime::Get().prefs.BeginBatch();
    ++depth;
}

PlayerAction::~PlayerAction() {
    // Saved before EndBatch, so the save joins this batch.
    if (--depth == 0) GameDataManager::instance->SaveData();
    Engine::Runtime::Get().prefs.EndBatch();
}

}  // namespace Quillon::Lustra
