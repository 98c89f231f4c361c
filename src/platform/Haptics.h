#pragma once

namespace Engine {

// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;
    // A short buzz; a device without a motor does nothing.
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace Engine
