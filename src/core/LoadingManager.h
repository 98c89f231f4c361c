#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// The loading window: a bar that start-up steps push forward, a percentage and an animated "Loading." text.
class LoadingManager : public Engine::SingleInstance<LoadingManager> {
public:
    Engine::GameObject* UIObj = nullptr;
    Engine::Slider* mainSlider = nullptr;
    Engine::Image* sliderImg = nullptr;
    Engine::Text* pointTxt = nullptr;
    Engine::Text* loadingTxt = nullptr;
    int32_t startPoint = 0;
    int32_t loadedPoint = 0;
    int32_t endPoint = 0;
    int32_t addPoint = 0;
    int32_t loadCount = 0;
    bool firstLoad = false;
    // The part of the bar, in percent, that a download before the game already filled (the browser's page): the
    // start-up fills the rest, so the player sees one bar.
    int32_t startShare = 0;

    void InitLoading();
    void ShowLoadingByNum(int num);
    void AutoHideLoading();
    void UIHide();

private:
    void BarStep();
    void SetBar(int32_t point);
    Engine::Routine AnimateText();
    Engine::Routine HideAfterFallback();
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::LoadingManager;
}
