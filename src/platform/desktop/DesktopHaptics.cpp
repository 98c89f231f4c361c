/*
 * Records each requested length unchecked, zero and negative ones included, and then logs it.
 */
#include "platform/desktop/DesktopHaptics.h"

#include <string>

#include "platform/Log.h"

namespace Engine::Desktop {

void DesktopHaptics::Vibrate(int milliseconds) {
    buzzes.push_back(milliseconds);
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace Engine::Desktop
