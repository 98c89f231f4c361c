#include "progression/GuideManager.h"

#include "core/GameDataManager.h"
#include "economy/UIManager.h"

namespace Quillon::Lustra {

namespace {
GameDataManager& Data() { return *GameDataManager::instance; }
}  // namespace

void GuideManager::StartUp(bool firstFourSlots) {
    if (Data().guide == kFinished) return;
    if (firstFourSlots)
        UpdateAfter(0.5f);
    else
        Data().guide = kFinished;  // in memory only: the check gives the same answer at every start
}

void GuideManager::UpdateAfter(float time) { StartRoutine(IEUpdateGuide(time)); }

// Steps 1 and 3 are never stored, so a restart shows the buy hint (0) or the merge hint (2) again.
void GuideManager::HideGuides() {
    Guide1->SetActive(false);
    Guide2->SetActive(false);
    Data().SaveGuideData();
}

Engine::Routine GuideManager::IEUpdateGuide(float time) {
    if (Data().guide == kFinished) co_return;
    co_await Engine::WaitSeconds{time};
    while (UIManager::instance->blockTapJewel()) co_await Engine::WaitSeconds{0.5};
    switch (Data().guide) {
        case 4:
            Data().guide = kFinished;
            HideGuides();
            break;
        case 2:
            Guide1->SetActive(false);
            Guide2->SetActive(true);
            Data().guide = 3;
            break;
        case 0:
            Guide1->SetActive(true);
            break;
        default:
            break;
    }
}

void GuideManager::JudgeGuide() {
    int32_t& step = Data().guide;
    if (step > 1) return;
    if (step == 1) {
        step = 2;
        HideGuides();
    } else {
        step = 1;
    }
    UpdateAfter(1);
}

// Any merge ends the tutorial, also one made before the merge hint was shown.
void GuideManager::MergeStep() {
    if (Data().guide == kFinished) return;
    Data().guide = 4;
    HideGuides();
    UpdateAfter(0.5f);
}

}  // namespace Quillon::Lustra
