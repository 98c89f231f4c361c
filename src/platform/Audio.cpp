/*
 * Gives each constructed source the next channel number, from 0 up, and passes its calls to the
 * runtime's audio backend.
 */
#include "platform/Audio.h"

#include "platform/Runtime.h"

namespace Engine {
namespace {
int nextChannel = 0;
}

AudioSource::AudioSource() : channel(nextChannel++) {}

void AudioSource::Play() {
    if (clip) Runtime::Get().audio.Play(channel, *clip, loop);
}
void AudioSource::Stop() { Runtime::Get().audio.Stop(channel); }
void AudioSource::PlayOneShot(const ClipRef& shot) {
    // Channel -1 is outside the source's own, so the mute flag is checked here.
    if (shot && !muted) Runtime::Get().audio.Play(-1, *shot, false);
}
void AudioSource::SetMute(bool value) {
    muted = value;
    Runtime::Get().audio.SetMute(channel, value);
}
bool AudioSource::isPlaying() const { return Runtime::Get().audio.IsPlaying(channel); }

}  // namespace Engine
