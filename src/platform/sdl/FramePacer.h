#pragma once
#include <cstdint>

namespace Engine::Sdl {

// Paces the window's frames: sleeps until each frame's turn on a fixed timeline, so the rate holds on average
// without spinning; a frame that ran past its turn starts the timeline afresh.
class FramePacer {
public:
    void Wait(int framesPerSecond);
    // Seconds on the performance counter, for measuring frames.
    static double Now();

private:
    std::uint64_t next = 0;
};

}  // namespace Engine::Sdl
