#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Sdl {

// Mixes clips on a fixed set of voices into 16-bit stereo: the first `reserved` voices belong to audio sources, a
// one-shot takes any other free voice. Sounds are made at the device's rate, so no voice is resampled.
class Mixer {
public:
    // A clip's frames, left and right interleaved.
    using Clip = std::vector<int16_t>;
    static constexpr int kFullVolume = 128;

    Mixer(int voices, int reserved);
    // Starts `clip` on `voice`, replacing what it played, or on a free unreserved voice for -1; false when none is
    // free.
    bool Play(int voice, std::shared_ptr<const Clip> clip, bool loop);
    void Stop(int voice);  // -1: every voice
    void SetVolume(int voice, int volume);
    bool Playing(int voice) const;
    // Fills `frames` stereo frames with what the voices play next.
    void Mix(int16_t* out, size_t frames);

private:
    struct Voice {
        std::shared_ptr<const Clip> clip;
        size_t at = 0;  // the next sample
        bool loop = false;
        int volume = kFullVolume;
    };
    std::vector<Voice> voices;
    int reserved;
};

}  // namespace Engine::Sdl
