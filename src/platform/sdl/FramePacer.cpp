/*
 * Holds a loop to a frame rate by sleeping until a deadline that moves on one frame length per
 * call.
 */
#include "platform/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace Engine::Sdl {

void FramePacer::Wait(int framesPerSecond) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    next = next == 0 ? now : next + frequency / static_cast<Uint64>(std::max(1, framesPerSecond));
    // Returning here also keeps the unsigned subtraction below from wrapping.
    if (next <= now) {
        next = now;
        return;
    }
    SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
}

double FramePacer::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace Engine::Sdl
