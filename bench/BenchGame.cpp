/*
 * Adds load to the bench's board: a window and flying icons together, or another batch of icons
 * alone.
 */
#include "BenchGame.h"

#include "economy/CauseInfo.h"
#include "economy/FlyAniManager.h"

namespace LustraBench {

void BenchGame::MakeBusy() {
    Quillon::Lustra::CauseInfo::instance->UIShow();
    MakeFlyAgain();
    // 0.2 s is 12 frames of 1/60 s.
    game->Advance(0.2);
}

void BenchGame::MakeFlyAgain() { Quillon::Lustra::FlyAniManager::instance->CreateItem(0, 10); }

}  // namespace LustraBench
