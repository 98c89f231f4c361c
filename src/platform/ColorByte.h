// A colour channel as the byte a backend draws with.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

// Clamped to [0, 1] and rounded to the nearest of 0...255.
inline uint8_t ColorByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace Engine
