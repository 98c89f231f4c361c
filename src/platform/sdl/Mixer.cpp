/*
 * Adds the clips of several voices into one block of samples. Play hands a voice its clip, each
 * Mix moves the voice on by what it used, and a voice without a clip is free, which is how Stop
 * and a clip's end release it.
 */
#include "platform/sdl/Mixer.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>

namespace Engine::Sdl {

Mixer::Mixer(int count, int reservedVoices) : voices(static_cast<size_t>(count)), reserved(reservedVoices) {}

bool Mixer::Play(int voice, std::shared_ptr<const Clip> clip, bool loop) {
    // If no voice is free, `voice` stays negative and the check below refuses the clip.
    if (voice < 0)
        for (int v = reserved; v < static_cast<int>(voices.size()) && voice < 0; ++v)
            if (!Playing(v)) voice = v;
    // An empty clip has to be refused: looped, it would keep Mix from ever advancing.
    if (voice < 0 || voice >= static_cast<int>(voices.size()) || !clip || clip->empty()) return false;
    Voice& v = voices[static_cast<size_t>(voice)];
    v.clip = std::move(clip);
    v.at = 0;
    v.loop = loop;
    return true;
}

void Mixer::Stop(int voice) {
    for (size_t v = 0; v < voices.size(); ++v)
        if (voice < 0 || static_cast<int>(v) == voice) voices[v].clip.reset();
}

void Mixer::SetVolume(int voice, int volume) {
    if (voice >= 0 && voice < static_cast<int>(voices.size()))
        voices[static_cast<size_t>(voice)].volume = std::clamp(volume, 0, kFullVolume);
}

bool Mixer::Playing(int voice) const {
    return voice >= 0 && voice < static_cast<int>(voices.size()) && voices[static_cast<size_t>(voice)].clip;
}

void Mixer::Mix(int16_t* out, size_t frames) {
    const size_t samples = frames * 2;
    std::memset(out, 0, samples * sizeof(int16_t));
    for (Voice& v : voices) {
        size_t done = 0;
        while (v.clip && done < samples) {
            // A looped clip shorter than the block is mixed repeatedly: 300 samples into 1024 go
            // in as 300, 300, 300 and 124, leaving `at` at 124.
            const size_t n = std::min(samples - done, v.clip->size() - v.at);
            // SDL's own mixing: scaled by the volume, added and clipped to the 16-bit range.
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + done),
                               reinterpret_cast<const Uint8*>(v.clip->data() + v.at), AUDIO_S16SYS,
                               static_cast<Uint32>(n * sizeof(int16_t)), v.volume);
            done += n;
            v.at += n;
            if (v.at < v.clip->size()) continue;
            v.at = 0;
            if (!v.loop) v.clip.reset();
        }
    }
}

}  // namespace Engine::Sdl
