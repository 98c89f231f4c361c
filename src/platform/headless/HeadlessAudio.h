#pragma once
#include <map>
#include <string>

#include "platform/Audio.h"

namespace Engine::Headless {

// No sound device: knows what each voice would be playing now. It keeps no history: a long session would
// grow it without bound, and the effects heard are listed by the sound manager.
class HeadlessAudio final : public AudioBackend {
public:
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    bool IsPlaying(int channel) const override;

    std::string Current(int channel) const;

private:
    struct Voice {
        std::string clip;
        bool loop = false;
        bool muted = false;
    };
    std::map<int, Voice> voices;
};

}  // namespace Engine::Headless
