#include "core/LoadingManager.h"

#include "core/StoredKeys.h"
#include "platform/Runtime.h"
#include "services/DataManager.h"

namespace UniversalPlugins::CommonToolComponents {

void LoadingManager::InitLoading() {
    UIObj->SetActive(true);
    SetBar(0);
    loadCount = 0;
    pointTxt->text = "0%";
    firstLoad = Quillon::Lustra::StoredKeys::ReadInt(Quillon::Lustra::StoredKeys::firstLoad) == 0;
    Engine::Runtime::Get().scheduler.StartRoutine(this, AnimateText());
}

void LoadingManager::ShowLoadingByNum(int num) {
    CancelInvoke("BarStep");
    startPoint = endPoint;
    endPoint = num;
    addPoint = num - startPoint;
    BarStep();
    DataManager::instance->DataUpload((firstLoad ? "firstLoad" : "loading") + std::to_string(num));
}

void LoadingManager::BarStep() {
    if (loadedPoint < startPoint) loadedPoint = startPoint;
    ++loadedPoint;
    --addPoint;
    SetBar(static_cast<float>(loadedPoint) / 100.0f);
    pointTxt->text = std::to_string(loadedPoint) + "%";
    if (addPoint != 0 && loadedPoint < endPoint) Invoke("BarStep", 0.05, [this] { BarStep(); });
    if (loadedPoint == 100) {
        UIHide();
        if (firstLoad) Quillon::Lustra::StoredKeys::WriteInt(Quillon::Lustra::StoredKeys::firstLoad, 1);
    }
}

void LoadingManager::SetBar(float value) {
    mainSlider->value = value;
    sliderImg->enabled = value > 0;
}

Engine::Routine LoadingManager::AnimateText() {
    static const char* const kTexts[] = {"Loading.", "Loading..", "Loading..."};
    do {
        ++loadCount;
        loadingTxt->text = kTexts[loadCount % 3];
        co_await Engine::WaitSeconds{0.5};
    } while (UIObj->activeSelf());
}

void LoadingManager::AutoHideLoading() {
    if (UIObj->activeSelf()) Engine::Runtime::Get().scheduler.StartRoutine(this, HideAfterFallback());
}

Engine::Routine LoadingManager::HideAfterFallback() {
    co_await Engine::WaitSeconds{3};
    UIHide();
}

void LoadingManager::UIHide() { UIObj->SetActive(false); }

}  // namespace UniversalPlugins::CommonToolComponents
