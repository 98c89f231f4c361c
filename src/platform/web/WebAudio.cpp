/*
 * Forwards sound calls to the browser bridge by channel number, with flags as 0 or 1. Play first
 * builds the clip's file path from the asset folder.
 */
#include "platform/web/WebAudio.h"

#include "platform/Resources.h"
#include "platform/web/WebBridge.h"

namespace Engine::Web {

void WebAudio::Play(int channel, const AudioClip& clip, bool loop) {
    lustra_sound_play(channel, Resources::ClipFileIn(root, clip.name).c_str(), loop ? 1 : 0);
}

void WebAudio::Stop(int channel) { lustra_sound_stop(channel); }
void WebAudio::SetMute(int channel, bool mute) { lustra_sound_mute(channel, mute ? 1 : 0); }
bool WebAudio::IsPlaying(int channel) const { return lustra_sound_playing(channel) != 0; }

}  // namespace Engine::Web
