/*
 * Steps the runtime through virtual time in equal frames, stopping early once a quit is requested.
 */
#include "platform/headless/HeadlessLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace Engine::Headless {

void RunFrames(Runtime& runtime, double seconds, int framesPerSecond) {
    // The negated test also turns away NaN.
    if (!(seconds > 0)) return;
    seconds = std::min(seconds, kMaxRunSeconds);
    const double step = 1.0 / framesPerSecond;
    // The 1e-9 absorbs rounding: 0.29 s at 100 frames per second multiplies to just under 29.
    const long long whole = static_cast<long long>(std::floor(seconds * framesPerSecond + 1e-9));
    for (long long i = 0; i < whole && !runtime.quitRequested(); ++i) runtime.Frame(step);
    const double rest = seconds - static_cast<double>(whole) * step;
    if (rest > 1e-9 && !runtime.quitRequested()) runtime.Frame(rest);
}

}  // namespace Engine::Headless
