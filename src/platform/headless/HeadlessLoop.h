#pragma once

namespace Engine {
class Runtime;
}

namespace Engine::Headless {

// The longest run of virtual time at once: 30 days, about 18 minutes of wall time headless.
constexpr double kMaxRunSeconds = 30.0 * 24 * 3600;

// Runs `seconds` of virtual time in frames of 1/60 s; the last frame is shortened to land exactly. Outside
// 0..kMaxRunSeconds it runs the nearest bound.
void RunFrames(Runtime& runtime, double seconds, int framesPerSecond = 60);

}  // namespace Engine::Headless
