#include "platform/headless/HeadlessLoop.h"

#include <cmath>

#include "platform/Runtime.h"

namespace Engine {

void RunFrames(Runtime& runtime, double seconds, int framesPerSecond) {
    const double step = 1.0 / framesPerSecond;
    const long whole = static_cast<long>(std::floor(seconds * framesPerSecond + 1e-9));
    for (long i = 0; i < whole && !runtime.quitRequested(); ++i) runtime.Frame(step);
    const double rest = seconds - static_cast<double>(whole) * step;
    if (rest > 1e-9 && !runtime.quitRequested()) runtime.Frame(rest);
}

}  // namespace Engine
