#include "services/MusicManager.h"

#include "core/GameDataManager.h"
#include "core/StoredKeys.h"
#include "platform/Runtime.h"

namespace UniversalPlugins::CommonToolComponents {

void MusicManager::Start() {
    if (Quillon::Lustra::StoredKeys::ReadInt(Engine::Runtime::Get().prefs, "Music") == 0) Mute();
    ReSetBGM();
}

void MusicManager::Mute() {
    audioSource->SetMute(true);
    IsMuted = true;
    Engine::Runtime::Get().prefs.SetInt("Music", 0);
}

void MusicManager::UnMute() {
    audioSource->SetMute(false);
    IsMuted = false;
    Engine::Runtime::Get().prefs.SetInt("Music", 1);
}

void MusicManager::ReSetBGM() {
    audioSource->Stop();
    const auto* data = Quillon::Lustra::GameDataManager::instance;
    audioSource->clip = BGM[data && data->IsSpeedX2() ? 1 : 0];
    audioSource->loop = true;
    audioSource->Play();
}

}  // namespace UniversalPlugins::CommonToolComponents
