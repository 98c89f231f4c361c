/*
 * Experience targets double from 10 until they reach the int32 ceiling.
 */
#include "economy/LevelTarget.h"

namespace Quillon::Lustra::LevelTarget {

int32_t Doubled(int32_t target) {
    const float doubled = static_cast<float>(target) * 2.0f;
    // This bound is 2^31, exact as a float; casting it to int32 would be undefined.
    if (doubled >= 2147483648.0f) return INT32_MAX;
    if (doubled < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(doubled);
}

int32_t OfLevel(int32_t level) {
    int32_t target = 10;
    for (int32_t l = 1; l < level && target < INT32_MAX; ++l) target = Doubled(target);
    return target;
}

}  // namespace Quillon::Lustra::LevelTarget
