/*
 * Turns the stored end time of the boost into seconds left, and seconds into display text.
 */
#include "economy/BoostTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameDataManager.h"

namespace Quillon::Lustra::BoostTime {

float Remaining() {
    const GameDataManager& data = *GameDataManager::instance;
    const float r = static_cast<float>(data.speedUpTime - data.GetCurrentTime());
    return r > 0 ? r : 0;
}

// Rounding to milliseconds comes first: 59.9996 becomes 60000 ms and shows as 60 seconds, not 59.
long long ShownSeconds(float seconds) {
    // A time span keeps whole milliseconds; the fraction of a second is then dropped.
    return std::llround(static_cast<double>(seconds) * 1000.0) / 1000;
}

std::string TimerText(float seconds) {
    const long long whole = ShownSeconds(seconds);
    char buffer[16];
    // Whole hours drop out: 3725 seconds gives "02:05".
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", whole / 60 % 60, whole % 60);
    return buffer;
}

std::string SpanText(double seconds) {
    // Negative spans count as zero and fractions are dropped, so 90061.9 gives "25:01:01".
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return buffer;
}

}  // namespace Quillon::Lustra::BoostTime
