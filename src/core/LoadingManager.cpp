/*
 * Drives the loading window from progress reports, moving the bar in timed single steps between
 * them. InitLoading comes first, since it shows the window and reads whether this is a first
 * start; a report of 100 hides the window.
 */
#include "core/LoadingManager.h"

#include <algorithm>

#include "core/StoredKeys.h"
#include "platform/Runtime.h"
#include "services/DataManager.h"

namespace UniversalPlugins::CommonToolComponents {

void LoadingManager::InitLoading() {
    UIObj->SetActive(true);
    SetBar(0);
    loadCount = 0;
    firstLoad = Quillon::Lustra::StoredKeys::ReadInt(Quillon::Lustra::StoredKeys::firstLoad) == 0;
    Engine::Runtime::Get().scheduler.StartRoutine(this, AnimateText());
}

void LoadingManager::ShowLoadingByNum(int num) {
    // A step still queued from the last report would run beside the new chain and advance the bar
    // twice as fast.
    CancelInvoke("BarStep");
    startPoint = endPoint;
    endPoint = num;
    addPoint = num - startPoint;
    BarStep();
    DataManager::instance->DataUpload((firstLoad ? "firstLoad" : "loading") + std::to_string(num));
}

void LoadingManager::BarStep() {
    // A bar that lags behind jumps to the last report: when 15 follows 10, it shows 11 next.
    if (loadedPoint < startPoint) loadedPoint = startPoint;
    ++loadedPoint;
    --addPoint;
    // Loading is done when its last step reports 100: the bar is full and the window goes at once, so the first
    // frame after the start-up already takes presses.
    if (endPoint == 100) {
        loadedPoint = 100;
        addPoint = 0;
    }
    SetBar(loadedPoint);
    if (addPoint != 0 && loadedPoint < endPoint) Invoke("BarStep", 0.05, [this] { BarStep(); });
    if (loadedPoint == 100) {
        UIHide();
        // Stored only at 100, so a start cut short before that counts as the first again.
        if (firstLoad) Quillon::Lustra::StoredKeys::WriteInt(Quillon::Lustra::StoredKeys::firstLoad, 1);
    }
}

// The start-up's point (0 to 100) shown on the part of the bar after startShare.
void LoadingManager::SetBar(int32_t point) {
    const int32_t share = std::clamp(startShare, 0, 100);
    // With startShare 40, point 50 shows 40 + 60 * 50 / 100 = 70.
    const int32_t shown = share + (100 - share) * point / 100;
    mainSlider->value = static_cast<float>(shown) / 100.0f;
    sliderImg->enabled = shown > 0;
    pointTxt->text = std::to_string(shown) + "%";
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
    // A report of 100 has already hidden the window, so the fallback runs only if it is still up.
    if (UIObj->activeSelf()) Engine::Runtime::Get().scheduler.StartRoutine(this, HideAfterFallback());
}

Engine::Routine LoadingManager::HideAfterFallback() {
    co_await Engine::WaitSeconds{3};
    UIHide();
}

void LoadingManager::UIHide() { UIObj->SetActive(false); }

}  // namespace UniversalPlugins::CommonToolComponents
