/*
 * Builds the tip banner on the canvas and hands TipsManager, which sits apart under Managers, the
 * banner, its background and its message.
 */
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
using UniversalPlugins::CommonToolComponents::TipsAnimator;

// The tip banner floats above everything in the upper third and lets touches through.
void BuildTips() {
    auto& tips = Rt().scene.Create("TipsManager", Rt().scene.Find("Managers")).AddComponent<TipsManager>();
    Engine::GameObject& banner = Ui("TipsUI", *Rt().canvas, {1000, 120}, {0.5f, 0.5f}, {0, 420});
    banner.AddComponent<TipsAnimator>();
    Engine::GameObject& background = Ui("Background", banner, {400, 120});
    UiImage(background, "panel").type = Engine::Image::Type::Sliced;
    // The message fills the background, so it follows when the background is resized.
    Engine::GameObject& message = Fill("Message", background);
    UiText(message, 46);
    tips.TipsUI = &banner;
    tips.backgroundTransform = &background;
    tips.messageTransform = &message;
    // Only the banner is switched off; the manager is on another object and stays active.
    banner.SetActive(false);
}

}  // namespace Quillon::Lustra::SceneParts
