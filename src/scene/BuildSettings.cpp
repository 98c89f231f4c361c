#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/MusicManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

void BuildMusic(Engine::GameObject& managers) {
    auto& music = Rt().scene.Create("MusicManager", &managers).AddComponent<MusicManager>();
    music.audioSource = &music.gameObject().AddComponent<Engine::AudioSource>();
    music.BGM = {Rt().resources.LoadClip("bgm_normal"), Rt().resources.LoadClip("bgm_boost")};
}

}  // namespace

void BuildSettings() {
    Engine::GameObject& managers = *Rt().scene.Find("Managers");
    BuildMusic(managers);
}

}  // namespace Quillon::Lustra::SceneParts
