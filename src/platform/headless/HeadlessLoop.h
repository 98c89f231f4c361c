#pragma once

namespace Engine {

class Runtime;

// Runs `seconds` of virtual time in frames of 1/60 s; the last frame is shortened to land exactly.
void RunFrames(Runtime& runtime, double seconds, int framesPerSecond = 60);

}  // namespace Engine
