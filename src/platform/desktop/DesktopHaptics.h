#pragma once
#include <vector>

#include "platform/Haptics.h"

namespace Engine::Desktop {

// A desktop has no motor: each buzz asked for is logged and kept, oldest first, for the automation driver and tests.
class DesktopHaptics final : public Haptics {
public:
    void Vibrate(int milliseconds) override;
    std::vector<int> buzzes;  // their lengths in milliseconds
};

}  // namespace Engine::Desktop
