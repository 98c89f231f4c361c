#pragma once
#include "platform/Haptics.h"

namespace Engine::Web {

// The browser's vibration (navigator.vibrate), where the device has a motor and the browser offers it.
class WebHaptics final : public Haptics {
public:
    void Vibrate(int milliseconds) override;
};

}  // namespace Engine::Web
