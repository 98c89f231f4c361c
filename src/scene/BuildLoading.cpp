/*
 * Builds the loading window over the whole canvas and gives LoadingManager its bar, percentage and
 * caption. The canvas must exist first, since the window is made as its child.
 */
#include "core/LoadingManager.h"
#include "economy/UIManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

void BuildLoading() {
    Engine::GameObject& canvas = *Rt().canvas;
    auto& loading = The<UniversalPlugins::CommonToolComponents::LoadingManager>();
    Engine::GameObject& window = Fill("LoadingWindow", canvas);
    UiImage(window, "bg_loading", true);
    loading.UIObj = &window;
    UiImage(Ui("Logo", window, {620, 620}, {0.5f, 0.5f}, {0, 260}), "logo_gem");

    Engine::Slider& slider = ProgressBar("Bar", window, {760, 56}, {0.5f, 0.5f}, {0, -260});
    loading.mainSlider = &slider;
    // The fill is an object, so its Image component is fetched from it.
    loading.sliderImg = slider.fill->GetComponent<Engine::Image>();
    loading.pointTxt = &UiText(Ui("Percent", window, {300, 70}, {0.5f, 0.5f}, {0, -345}), 50, {1.0f, 0.87f, 0.36f, 1});
    loading.pointTxt->bold = true;
    loading.loadingTxt = &UiText(Ui("Loading", window, {640, 90}, {0.5f, 0.5f}, {0, -170}), 62);
    loading.loadingTxt->bold = true;
    // The window starts hidden and is registered in that state, under the name "LoadingManager".
    window.SetActive(false);
    The<UIManager>().RegisterWindow("LoadingManager", window, true);
}

}  // namespace Quillon::Lustra::SceneParts
