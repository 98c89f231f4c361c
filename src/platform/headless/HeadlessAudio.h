#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace Engine {

// No sound device: remembers what would have played, for the driver and the tests.
class HeadlessAudio final : public AudioBackend {
public:
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    bool IsPlaying(int channel) const override;

    const std::vector<std::string>& played() const { return history; }
    std::string Current(int channel) const;

private:
    struct Voice {
        std::string clip;
        bool loop = false;
        bool muted = false;
    };
    std::map<int, Voice> voices;
    std::vector<std::string> history;
};

}  // namespace Engine
