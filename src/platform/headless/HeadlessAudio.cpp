#include "platform/headless/HeadlessAudio.h"

namespace Engine::Headless {

void HeadlessAudio::Play(int channel, const AudioClip& clip, bool loop) {
    Voice& v = voices[channel];
    v.clip = clip.name;
    v.loop = loop;
}

void HeadlessAudio::Stop(int channel) {
    if (auto found = voices.find(channel); found != voices.end()) found->second.clip.clear();
}

void HeadlessAudio::SetMute(int channel, bool mute) { voices[channel].muted = mute; }

// Only looping voices keep playing; a one-shot is over at once without a clock of its own.
bool HeadlessAudio::IsPlaying(int channel) const {
    const auto found = voices.find(channel);
    return found != voices.end() && !found->second.clip.empty() && found->second.loop;
}

std::string HeadlessAudio::Current(int channel) const {
    const auto found = voices.find(channel);
    return found == voices.end() ? std::string() : found->second.clip;
}

}  // namespace Engine::Headless
