#include "board/AligningFrameManager.h"

namespace Quillon::Lustra {
AligningFrameManager* AligningFrameManager::instance = nullptr;
void AligningFrameManager::Awake() { instance = this; }
}  // namespace Quillon::Lustra
