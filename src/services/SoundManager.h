#pragma once
#include <deque>
#include <string>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// One-shot sound effects of the game, on one player.
class SoundManager : public Engine::SingleInstance<SoundManager> {
public:
    Engine::AudioSource* audioSource = nullptr;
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

private:
    void PlayEffect(const char* operation, const Engine::ClipRef& clip);
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::SoundManager;
}
