/*
 * Puts text on the system clipboard, returning whether SDL accepted it.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace Engine::Sdl {

bool SdlClipboard::SetText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace Engine::Sdl
