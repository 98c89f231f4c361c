/*
 * Runs a gift box from placing to opening. SetUpBox ties it to a slot and a level index; a tap or
 * StartAutoOpen reaches Opening, whose tweens lead to Finish, where the box goes to its pool and a
 * jewel takes the slot.
 */
#include "board/GiftBox.h"

#include <algorithm>

#include "board/BoardObjectManager.h"
#include "board/Jewel.h"
#include "board/Pillow.h"
#include "board/Recover.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

// Ten level indices share a picture: 9 gives 0, 10 gives 1, and 40 and up stay at 4, the last of
// the five pictures.
int GiftBox::Tier(int levelIndex) { return std::min(levelIndex / 10, 4); }

void GiftBox::OnEnable() { StopAnimations(); }
void GiftBox::OnDisable() { StopAnimations(); }

void GiftBox::StopAnimations() {
    T::Kill(gameObject());
    T::Kill(spriteRenderer->gameObject());
}

void GiftBox::SetUpBox(int index, Pillow& targetPillow) {
    level = index;
    spriteRenderer->sprite = box[static_cast<size_t>(Tier(index))];
    spriteRenderer->sortingOrder = targetPillow.pillowID + 1;
    setPillow = &targetPillow;
}

void GiftBox::OnMouseUp() { Open(); }

void GiftBox::StartAutoOpen() {
    StopAnimations();
    Open();
}

void GiftBox::Open() {
    // A draw of 0 gives the shortest wobble, 0.05 a step and 0.3 seconds in all.
    const double t = Engine::Runtime::Get().random.Range(0, 10) / 100.0 + 0.05;
    if (opened) return;
    StartRoutine(Opening(t));
}

// The box wobbles four times, bursts and opens: 4t + 0.1 seconds.
Engine::Routine GiftBox::Opening(double t) {
    Engine::GameObject& picture = spriteRenderer->gameObject();
    for (const float to : {0.8f, 1.2f, 1.0f, 1.2f}) co_await T::Scale(picture, to, t);
    BoardObjectManager::instance->ShowOpenBoxEffect(gameObject().position(), Tier(level));
    co_await T::Scale(picture, 1.0f, 0.1);
    Finish();
}

void GiftBox::Finish() {
    opened = true;
    if (!gameObject().activeInHierarchy()) return;
    SoundManager::instance->PlayOpenBoxSound();
    Pillow& slot = *setPillow;
    // The box leaves first so the new jewel is the slot's first child.
    Recover::instance->SetInPool(gameObject());
    // level is a jewel table index here, so it goes in unchanged; Jewel::level is one higher.
    Jewel& jewel = BoardObjectManager::instance->SpawnAJewel(level, slot, false);
    jewel.SetOrder();
    GameDataManager::instance->SaveJewelAndBoxData();
    MainUIManager::instance->ResetEarningSpeedText();  // the income line counts the jewel from now on
}

}  // namespace Quillon::Lustra
