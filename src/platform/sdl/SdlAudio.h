#pragma once
#include <SDL_audio.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/sdl/Mixer.h"

namespace Engine::Sdl {

// Plays clips on SDL's sound device: one mixer voice per audio source, the rest for one-shots.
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
    bool isOpen() const { return device != 0; }
    // For the process's last moments: the sound stops at once and the device is left for the exit to close, as
    // closing it first sleeps while two buffers of silence drain.
    void LeaveDeviceToExit() { leaveDevice = true; }
    // From Hold to Release, what is played is only noted, its clip not read: the window holds the start-up's
    // music (megabytes read and converted) until its first frame is on the screen. Stopped before the release,
    // a held clip never plays; a held clip counts as playing.
    void Hold() { holding = true; }
    void Release();

private:
    struct HeldPlay {
        int channel;
        std::string clip;
        bool loop;
    };
    static void Fill(void* self, Uint8* stream, int bytes);
    std::shared_ptr<const Mixer::Clip> Load(const std::string& name);
    void Start(int channel, const std::string& clip, bool loop);
    int MixerChannel(int source);  // the reserved mixer voice of an audio source; -1 for one-shots
    std::string soundDir;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec played{};  // the format the device plays
    bool leaveDevice = false;
    bool holding = false;
    std::vector<HeldPlay> held;
    Mixer mixer;
    std::map<std::string, std::shared_ptr<const Mixer::Clip>> clips;
    std::map<int, int> sourceChannels;
};

}  // namespace Engine::Sdl
