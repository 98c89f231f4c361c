#pragma once
#include <map>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace Engine::Sdl {

// Plays clips through SDL2_mixer: one mixer channel per audio source, the rest for one-shots.
class SdlAudio final : public AudioBackend {
public:
    // `soundDir` holds <clip name>.wav. Without a sound device the game runs silent, with one log line.
    explicit SdlAudio(std::string soundDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    bool IsPlaying(int channel) const override;
    bool isOpen() const { return open; }
    // For the process's last moments: the sound stops at once and the device is left for the exit to close, as
    // closing it first sleeps while two buffers of silence drain.
    void LeaveDeviceToExit() { leaveDevice = true; }

private:
    Mix_Chunk* Chunk(const std::string& name);
    int MixerChannel(int source);  // the reserved mixer channel of an audio source; -1 for one-shots
    std::string soundDir;
    bool open = false;
    bool leaveDevice = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<int, int> sourceChannels;
};

}  // namespace Engine::Sdl
