/*
 * Plays named WAV files through a software mixer that SDL's audio thread drains by calling Fill. A
 * play goes from Play to Start, which loads the clip or finds it in the cache, then hands it to
 * the mixer under the device lock. While holding, plays only collect in `held`, and Release starts
 * them. The mixer is shared by both threads, so calls on it need the lock once the device runs;
 * the maps and the held list are used without it.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/sdl/SdlSystem.h"

namespace Engine::Sdl {
namespace {
constexpr int kSourceChannels = 8;  // audio sources own these; one-shots mix on the rest
constexpr int kAllChannels = 32;

// The device's lock, held while the game changes what the voices play.
class DeviceLock {
public:
    // Locking waits for a running Fill to end and keeps the next one out until the destructor
    // unlocks.
    explicit DeviceLock(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};

}  // namespace

// Voices are handed out in order of first use and kept: the first source gets 0, the eighth 7, and
// a ninth gets -1. Looking up a new source reserves a voice, even from Stop or SetMute.
int SdlAudio::MixerChannel(int source) {
    if (source < 0) return -1;
    if (const auto found = sourceChannels.find(source); found != sourceChannels.end()) return found->second;
    if (static_cast<int>(sourceChannels.size()) >= kSourceChannels)
        return -1;  // more sources than voices: mixed as one-shots
    const int channel = static_cast<int>(sourceChannels.size());
    sourceChannels[source] = channel;
    return channel;
}

SdlAudio::SdlAudio(std::string dir) : soundDir(std::move(dir)), mixer(kAllChannels, kSourceChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("sound: no audio, playing silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    // The final 0 allows no changes, so SDL converts to the hardware's format itself and `played`
    // matches the request.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &played, 0);
    if (device == 0) {
        Log::Warning(std::string("sound: no audio device, playing silently: ") + SDL_GetError());
        // Given back here, since the destructor does nothing without a device.
        QuitSubsystems(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; Fill starts being called from here on.
    SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    if (!isOpen()) return;
    SDL_PauseAudioDevice(device, 1);  // the mixer no longer runs, so its clips can go
    mixer.Stop(-1);
    if (leaveDevice) return;
    SDL_CloseAudioDevice(device);
    QuitSubsystems(SDL_INIT_AUDIO);
}

// A stereo frame is two 16-bit samples, so 4096 bytes ask for 1024 frames.
void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer.Mix(reinterpret_cast<int16_t*>(stream),
                                            static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
}

// A clip converted once to the device's stereo 16-bit samples; none when it cannot be read.
std::shared_ptr<const Mixer::Clip> SdlAudio::Load(const std::string& name) {
    // Failures are cached as null too, so a missing file is read and logged once.
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    std::shared_ptr<Mixer::Clip> clip;
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_AudioCVT convert{};
    if (SDL_LoadWAV((soundDir + "/" + name + ".wav").c_str(), &wav, &data, &length) &&
        SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 2, played.freq) >= 0) {
        // Converted in the clip's own samples, which hold the file's bytes and room for what conversion adds.
        const size_t room = static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1));
        // With 1000 bytes and a len_mult of 2, room is 2000 bytes, or 1000 samples. Adding 1
        // rounds an odd byte count up to a whole sample.
        clip = std::make_shared<Mixer::Clip>((room + 1) / 2);
        std::copy(data, data + length, reinterpret_cast<Uint8*>(clip->data()));
        convert.buf = reinterpret_cast<Uint8*>(clip->data());
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) == 0)
            clip->resize(static_cast<size_t>(convert.len_cvt) / 2);
        else
            clip.reset();
    }
    SDL_FreeWAV(data);
    if (!clip) Log::Warning("sound: cannot load " + name + ": " + SDL_GetError());
    clips[name] = clip;
    return clip;
}

void SdlAudio::Play(int channel, const AudioClip& clip, bool loop) {
    if (!isOpen()) return;
    if (!holding) {
        Start(channel, clip.name, loop);
        return;
    }
    // A source plays one clip at a time: a later play replaces what it held.
    if (channel >= 0) std::erase_if(held, [channel](const HeldPlay& h) { return h.channel == channel; });
    // One-shots have a negative channel and pile up here without replacing each other.
    held.push_back({channel, clip.name, loop});
}

// The list is emptied before the first start, and the plays start in the order they were noted.
void SdlAudio::Release() {
    holding = false;
    for (const HeldPlay& play : std::exchange(held, {})) Start(play.channel, play.clip, play.loop);
}

// Loading happens before the lock is taken, so a slow file read does not stall the sound already
// playing.
void SdlAudio::Start(int channel, const std::string& clip, bool loop) {
    const std::shared_ptr<const Mixer::Clip> samples = Load(clip);
    if (!samples) return;
    const DeviceLock lock(device);
    mixer.Play(MixerChannel(channel), samples, loop);
}

// Drops a held play as well as a running one. One-shots, and sources beyond the eighth, have no
// voice of their own and are left to play out.
void SdlAudio::Stop(int channel) {
    if (channel >= 0) std::erase_if(held, [channel](const HeldPlay& h) { return h.channel == channel; });
    if (const int voice = MixerChannel(channel); isOpen() && voice >= 0) {
        const DeviceLock lock(device);
        mixer.Stop(voice);
    }
}

void SdlAudio::SetMute(int channel, bool mute) {
    if (const int voice = MixerChannel(channel); isOpen() && voice >= 0) {
        const DeviceLock lock(device);
        mixer.SetVolume(voice, mute ? 0 : Mixer::kFullVolume);
    }
}

// Searches the map directly instead of calling MixerChannel, so asking does not reserve a voice.
bool SdlAudio::IsPlaying(int channel) const {
    if (std::any_of(held.begin(), held.end(), [channel](const HeldPlay& h) { return h.channel == channel; }))
        return true;
    const auto found = sourceChannels.find(channel);
    if (!isOpen() || found == sourceChannels.end()) return false;
    const DeviceLock lock(device);
    return mixer.Playing(found->second);
}

}  // namespace Engine::Sdl
