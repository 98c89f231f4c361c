/*
 * Recomputes the speed dialog's time left at each fixed step.
 */
#include "economy/SpeedUpgrade.h"

#include "economy/SpeedX2Dialog.h"

namespace Quillon::Lustra {

void SpeedUpgrade::FixedUpdate() { SpeedX2Dialog::instance->UpdateTime(); }

}  // namespace Quillon::Lustra
