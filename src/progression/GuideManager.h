#pragma once
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The first moves of a new player: the buy hint until two jewels are bought, then the merge hint until the first
// merge. The step (the player state's `guide`) only moves forward; 5 means finished for good.
class GuideManager : public Engine::SingleInstance<GuideManager> {
public:
    Engine::GameObject* Guide1 = nullptr;  // the buy hint
    Engine::GameObject* Guide2 = nullptr;  // the merge hint

    static constexpr int kFinished = 5;

    // Start-up: a board still at its first four slots resumes the tutorial; a grown one never sees it.
    void StartUp(bool firstFourSlots);
    // Shows the hint of the current step `time` seconds from now, once no window covers the board.
    void UpdateAfter(float time);
    void HideGuides();
    // After a press of the buy button while a slot is free.
    void JudgeGuide();
    // After any merge of two equal jewels.
    void MergeStep();

private:
    Engine::Routine IEUpdateGuide(float time);
};

}  // namespace Quillon::Lustra
