#include "services/SoundManager.h"

namespace UniversalPlugins::CommonToolComponents {

SoundManager* SoundManager::instance = nullptr;

void SoundManager::Awake() { instance = this; }

// A new effect cuts the one before it, so rapid payouts never pile up.
void SoundManager::playFX(const Engine::ClipRef& clip) {
    if (audioSource->clip) audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

void SoundManager::playFXSub(const Engine::ClipRef& clip) { audioSource->PlayOneShot(clip); }

void SoundManager::PlayButtonSound() { playFX(btnFX); }
void SoundManager::PlayUnswapSound() { playFX(unswapFx); }
void SoundManager::PlayMergeSound() { playFX(mergeFx); }
void SoundManager::PlayOpenBoxSound() { playFX(openBoxFx); }
void SoundManager::PlayGetCoinSound() { playFX(coinGetFx); }
void SoundManager::PlayCoinSpendSound() { playFX(coinSpendFx); }
void SoundManager::PlayUnlockSound() { playFX(unlockFx); }
void SoundManager::PlayLevelUpSound() { playFX(levelUpFx); }

}  // namespace UniversalPlugins::CommonToolComponents
