#pragma once
#include <string>

#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace Quillon::Localization {

// Plays the current language's clip of `key` on request.
class LocalizedAudio : public Engine::Behaviour {
public:
    std::string key;
    Engine::ClipRef clip;  // the clip last looked up

    void Play();
};

}  // namespace Quillon::Localization
