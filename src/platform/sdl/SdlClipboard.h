#pragma once
#include "platform/Sharing.h"

namespace Engine::Sdl {

// The desktop's clipboard through SDL, for the window.
class SdlClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace Engine::Sdl
