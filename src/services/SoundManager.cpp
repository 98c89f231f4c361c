#include "services/SoundManager.h"

#include "core/StoredKeys.h"

namespace UniversalPlugins::CommonToolComponents {

namespace Keys = Quillon::Lustra::StoredKeys;

void SoundManager::Start() {
    if (Keys::ReadInt(Keys::Sound) == 0) Mute();
}

void SoundManager::Mute() {
    audioSource->SetMute(true);
    IsMuted = true;
    Keys::WriteInt(Keys::Sound, 0);
}

void SoundManager::UnMute() {
    audioSource->SetMute(false);
    IsMuted = false;
    Keys::WriteInt(Keys::Sound, 1);
}

// A new effect cuts the one before it, so rapid payouts never pile up.
void SoundManager::playFX(const Engine::ClipRef& clip) {
    if (audioSource->clip) audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

void SoundManager::playFXSub(const Engine::ClipRef& clip) { audioSource->PlayOneShot(clip); }

void SoundManager::PlayEffect(const char* operation, const Engine::ClipRef& clip) {
    if (!IsMuted) {
        if (played.size() == kPlayedKept) played.pop_front();
        played.emplace_back(operation);
    }
    playFX(clip);
}

void SoundManager::PlayButtonSound() { PlayEffect("PlayButtonSound", btnFX); }
void SoundManager::PlayUnswapSound() { PlayEffect("PlayUnswapSound", unswapFx); }
void SoundManager::PlayMergeSound() { PlayEffect("PlayMergeSound", mergeFx); }
void SoundManager::PlayOpenBoxSound() { PlayEffect("PlayOpenBoxSound", openBoxFx); }
void SoundManager::PlayGetCoinSound() { PlayEffect("PlayGetCoinSound", coinGetFx); }
void SoundManager::PlayCoinSpendSound() { PlayEffect("PlayCoinSpendSound", coinSpendFx); }
void SoundManager::PlayUnlockSound() { PlayEffect("PlayUnlockSound", unlockFx); }
void SoundManager::PlayLevelUpSound() { PlayEffect("PlayLevelUpSound", levelUpFx); }

}  // namespace UniversalPlugins::CommonToolComponents
