/*
 * Plays the game's sound effects and keeps the mute choice in the stored settings. The named
 * effects go through PlayEffect, which notes the operation while sound is on, then restarts the
 * voice it was given. Muting silences the voices instead of skipping playback, so the same play
 * calls run in both states. Start has to run before the first sound for a stored mute to apply to
 * it.
 */
#include "services/SoundManager.h"

#include "core/StoredKeys.h"

namespace UniversalPlugins::CommonToolComponents {

namespace Keys = Quillon::Lustra::StoredKeys;

void SoundManager::Start() {
    if (Keys::ReadInt(Keys::Sound) == 0) Mute();
}

void SoundManager::Mute() {
    for (Engine::AudioSource* voice : Voices())
        if (voice) voice->SetMute(true);
    IsMuted = true;
    Keys::WriteInt(Keys::Sound, 0);
}

void SoundManager::UnMute() {
    for (Engine::AudioSource* voice : Voices())
        if (voice) voice->SetMute(false);
    IsMuted = false;
    Keys::WriteInt(Keys::Sound, 1);
}

// A new click cuts the one before it.
void SoundManager::playFX(const Engine::ClipRef& clip) {
    if (audioSource->clip) audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

// Goes past PlayEffect, so nothing is added to played.
void SoundManager::playFXSub(const Engine::ClipRef& clip) { audioSource->PlayOneShot(clip); }

// An effect restarts its own voice only; a scene without the extra voices plays everything as clicks.
void SoundManager::PlayEffect(const char* operation, Engine::AudioSource* voice, const Engine::ClipRef& clip) {
    if (!IsMuted) {
        // Dropping the oldest entry first holds the size at kPlayedKept: 1000 entries become 999,
        // then 1000 again.
        if (played.size() == kPlayedKept) played.pop_front();
        played.emplace_back(operation);
    }
    // The fallback uses audioSource unchecked, so a scene without the extra voices must still set
    // that one.
    if (!voice || voice == audioSource) {
        playFX(clip);
        return;
    }
    voice->Stop();
    voice->clip = clip;
    voice->Play();
}

void SoundManager::PlayButtonSound() { PlayEffect("PlayButtonSound", audioSource, btnFX); }
void SoundManager::PlayUnswapSound() { PlayEffect("PlayUnswapSound", audioSource, unswapFx); }
void SoundManager::PlayMergeSound() { PlayEffect("PlayMergeSound", mergeSource, mergeFx); }
void SoundManager::PlayOpenBoxSound() { PlayEffect("PlayOpenBoxSound", boxSource, openBoxFx); }
void SoundManager::PlayGetCoinSound() { PlayEffect("PlayGetCoinSound", coinSource, coinGetFx); }
void SoundManager::PlayCoinSpendSound() { PlayEffect("PlayCoinSpendSound", spendSource, coinSpendFx); }
void SoundManager::PlayUnlockSound() { PlayEffect("PlayUnlockSound", unlockSource, unlockFx); }
void SoundManager::PlayLevelUpSound() { PlayEffect("PlayLevelUpSound", levelUpSource, levelUpFx); }

}  // namespace UniversalPlugins::CommonToolComponents
