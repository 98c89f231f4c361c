/*
 * Plays one looping track at a time; muting sets the audio source, IsMuted and the stored Music
 * setting together, so the choice holds in the next run.
 */
#include "services/MusicManager.h"

#include "core/GameDataManager.h"
#include "core/StoredKeys.h"

namespace UniversalPlugins::CommonToolComponents {

namespace Keys = Quillon::Lustra::StoredKeys;

void MusicManager::Start() {
    if (Keys::ReadInt(Keys::Music) == 0) Mute();
    ReSetBGM();
}

void MusicManager::Mute() {
    audioSource->SetMute(true);
    IsMuted = true;
    Keys::WriteInt(Keys::Music, 0);
}

void MusicManager::UnMute() {
    audioSource->SetMute(false);
    IsMuted = false;
    Keys::WriteInt(Keys::Music, 1);
}

void MusicManager::ReSetBGM() {
    audioSource->Stop();
    const auto* data = Quillon::Lustra::GameDataManager::instance;
    // With no GameDataManager yet, data is null and the normal track, BGM[0], is chosen.
    audioSource->clip = BGM[data && data->IsSpeedX2() ? 1 : 0];
    audioSource->loop = true;
    audioSource->Play();
}

}  // namespace UniversalPlugins::CommonToolComponents
