#pragma once
#include <cstdint>

namespace Engine::Sdl {

// Shuts SDL subsystems down; the last one out shuts SDL itself down, which also releases its D-Bus connection.
void QuitSubsystems(uint32_t flags);

}  // namespace Engine::Sdl
