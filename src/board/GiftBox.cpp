#include "board/GiftBox.h"

#include <algorithm>

#include "board/BoardObjectManager.h"
#include "board/Jewel.h"
#include "board/Pillow.h"
#include "board/Recover.h"
#include "core/GameDataManager.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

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
    const double t = Engine::Runtime::Get().random.Range(0, 10) / 100.0 + 0.05;
    if (opened) return;
    Engine::GameObject& picture = spriteRenderer->gameObject();
    T::Scale(picture, 0.8f, t).OnComplete([this, &picture, t] {
        T::Scale(picture, 1.2f, t).OnComplete([this, &picture, t] {
            T::Scale(picture, 1.0f, t).OnComplete([this, &picture, t] {
                T::Scale(picture, 1.2f, t).OnComplete([this, &picture] {
                    BoardObjectManager::instance->ShowOpenBoxEffect(gameObject().position(), Tier(level));
                    T::Scale(picture, 1.0f, 0.1).OnComplete([this] { Finish(); });
                });
            });
        });
    });
}

void GiftBox::Finish() {
    opened = true;
    if (!gameObject().activeInHierarchy()) return;
    SoundManager::instance->PlayOpenBoxSound();
    Pillow& slot = *setPillow;
    // The box leaves first so the new jewel is the slot's first child.
    Recover::instance->SetInPool(gameObject());
    Jewel& jewel = BoardObjectManager::instance->SpawnAJewel(level, slot, false);
    jewel.SetOrder();
    GameDataManager::instance->SaveJewelAndBoxData();
}

}  // namespace Quillon::Lustra
