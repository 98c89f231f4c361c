#pragma once
#include <array>
#include <deque>
#include <string>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// One-shot sound effects of the game. Each kind of effect has a voice of its own and restarts only itself, so
// rapid coin payouts never pile up and never cut a merge, a new jewel or a level-up short.
class SoundManager : public Engine::SingleInstance<SoundManager> {
public:
    Engine::AudioSource* audioSource = nullptr;  // the clicks: buttons and a jewel sent back
    Engine::AudioSource *boxSource = nullptr, *coinSource = nullptr, *spendSource = nullptr, *mergeSource = nullptr,
                        *unlockSource = nullptr, *levelUpSource = nullptr;
    Engine::ClipRef btnFX, unswapFx, mergeFx, unlockFx, levelUpFx, coinGetFx, coinSpendFx, openBoxFx;
    bool IsMuted = false;
    // The last effect operations heard in this run, oldest first (what the automation driver prints). Only
    // the last kPlayedKept are kept, so a long session does not grow without bound.
    static constexpr size_t kPlayedKept = 1000;
    std::deque<std::string> played;

    void Start() override;
    void Mute();
    void UnMute();
    void playFX(const Engine::ClipRef& clip);
    void playFXSub(const Engine::ClipRef& clip);

    void PlayButtonSound();
    void PlayUnswapSound();
    void PlayMergeSound();
    void PlayOpenBoxSound();
    void PlayGetCoinSound();
    void PlayCoinSpendSound();
    void PlayUnlockSound();
    void PlayLevelUpSound();

    // Every voice, the clicks' first.
    std::array<Engine::AudioSource*, 7> Voices() const {
        return {audioSource, boxSource, coinSource, spendSource, mergeSource, unlockSource, levelUpSource};
    }

private:
    void PlayEffect(const char* operation, Engine::AudioSource* voice, const Engine::ClipRef& clip);
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::SoundManager;
}
