#pragma once
#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace UniversalPlugins::CommonToolComponents {

// One-shot sound effects of the game, on one player.
class SoundManager : public Engine::Behaviour {
public:
    static SoundManager* instance;

    Engine::AudioSource* audioSource = nullptr;
    Engine::ClipRef btnFX, unswapFx, mergeFx, unlockFx, levelUpFx, coinGetFx, coinSpendFx, openBoxFx;
    bool IsMuted = false;

    void Awake() override;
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
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::SoundManager;
}
