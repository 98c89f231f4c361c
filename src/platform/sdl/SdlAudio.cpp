#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"
#include "platform/sdl/SdlSystem.h"

namespace Engine::Sdl {
namespace {
constexpr int kSourceChannels = 8;  // audio sources own these; one-shots mix on the rest
constexpr int kAllChannels = 32;

}  // namespace

int SdlAudio::MixerChannel(int source) {
    if (source < 0) return -1;
    if (const auto found = sourceChannels.find(source); found != sourceChannels.end()) return found->second;
    if (static_cast<int>(sourceChannels.size()) >= kSourceChannels)
        return -1;  // more sources than voices: mixed as one-shots
    const int channel = static_cast<int>(sourceChannels.size());
    sourceChannels[source] = channel;
    return channel;
}

SdlAudio::SdlAudio(std::string dir) : soundDir(std::move(dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("sound: no audio, playing silently: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("sound: no audio device, playing silently: ") + Mix_GetError());
        QuitSubsystems(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    Mix_AllocateChannels(kAllChannels);
    Mix_ReserveChannels(kSourceChannels);
}

SdlAudio::~SdlAudio() {
    if (!open) return;
    Mix_HaltChannel(-1);
    if (leaveDevice) SDL_PauseAudio(1);  // the mixer no longer runs, so its clips can go
    for (auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
    if (leaveDevice) return;
    Mix_CloseAudio();
    QuitSubsystems(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& name) {
    if (const auto found = chunks.find(name); found != chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV((soundDir + "/" + name + ".wav").c_str());
    if (!chunk) Log::Warning("sound: cannot load " + name + ": " + Mix_GetError());
    chunks[name] = chunk;
    return chunk;
}

void SdlAudio::Play(int channel, const AudioClip& clip, bool loop) {
    if (!open) return;
    Mix_Chunk* chunk = Chunk(clip.name);
    if (!chunk) return;
    Mix_PlayChannel(MixerChannel(channel), chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(int channel) {
    if (const int mixer = MixerChannel(channel); open && mixer >= 0) Mix_HaltChannel(mixer);
}

void SdlAudio::SetMute(int channel, bool mute) {
    if (const int mixer = MixerChannel(channel); open && mixer >= 0) Mix_Volume(mixer, mute ? 0 : MIX_MAX_VOLUME);
}

bool SdlAudio::IsPlaying(int channel) const {
    const auto found = sourceChannels.find(channel);
    return open && found != sourceChannels.end() && Mix_Playing(found->second) != 0;
}

}  // namespace Engine::Sdl
