#pragma once
#include <array>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// Background music: the normal track, or the livelier one while the speed-x2 boost runs.
class MusicManager : public Engine::SingleInstance<MusicManager> {
public:
    Engine::AudioSource* audioSource = nullptr;
    std::array<Engine::ClipRef, 2> BGM;  // 0: normal play, 1: while the boost runs
    bool IsMuted = false;

    void Start() override;
    void Mute();
    void UnMute();
    void ReSetBGM();
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::MusicManager;
}
