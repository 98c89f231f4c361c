/*
 * Quits the given SDL subsystems, then SDL once none remain.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace Engine::Sdl {

void QuitSubsystems(uint32_t flags) {
    SDL_QuitSubSystem(flags);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace Engine::Sdl
