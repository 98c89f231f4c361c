#pragma once
#include <string>

#include "platform/Audio.h"

namespace Engine::Web {

// Sound through Web Audio, one voice a channel. The browser holds sound back until the first touch: effects
// asked for before it are not heard, the music starts with it.
class WebAudio final : public AudioBackend {
public:
    explicit WebAudio(std::string assetDir) : root(std::move(assetDir)) {}
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    bool IsPlaying(int channel) const override;

private:
    std::string root;
};

}  // namespace Engine::Web
