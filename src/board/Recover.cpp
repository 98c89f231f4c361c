/*
 * Takes back used pieces in two stages: a first-in, first-out waiting queue, then the pool of the
 * piece's kind. Each return adds one piece and moves at most one on, so the queue settles at its
 * limit. Fly animations skip the queue and are parked in their pool directly.
 */
#include "board/Recover.h"

#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/PieceKind.h"

namespace Quillon::Lustra {

namespace {
void Park(Engine::GameObject& object, Engine::GameObject* under) {
    object.SetParent(under);
    // Position and rotation are cleared after the change of parent because they are relative to
    // it; the scale is left alone.
    object.SetActive(false);
    object.localPosition = {};
    object.localRotation = 0;
}
}  // namespace

void Recover::SetInPool(Engine::GameObject& object) {
    Park(object, WaitPool);
    waitList.push_back(&object);
    Distribution();
}

void Recover::Distribution() {
    // With 20 waiting, one more return makes 21, so the front piece leaves and 20 remain.
    if (waitList.size() <= kWaitLimit) return;
    Engine::GameObject& oldest = *waitList.front();
    waitList.erase(waitList.begin());
    switch (KindOf(oldest)) {
        case PieceKind::Effect:
            oldest.SetParent(PSPool);
            break;
        case PieceKind::Box:
            oldest.SetParent(BoxPool);
            // The state for the next use is restored only here, on leaving the queue; a piece
            // still waiting keeps the state it was handed back in.
            if (Engine::GameObject* picture = oldest.child(0)) picture->SetActive(true);
            if (auto* box = oldest.GetComponent<GiftBox>()) box->opened = false;
            break;
        case PieceKind::Jewel:
            oldest.SetParent(JewelPool);
            if (auto* jewel = oldest.GetComponent<Jewel>()) {
                jewel->jewelImg->enabled = true;
                jewel->jewelCell01->SetActive(false);
                jewel->jewelCell02->SetActive(false);
            }
            break;
        case PieceKind::CoinText:
            oldest.SetParent(CoinTextPool);
            oldest.localPosition = {};
            oldest.localScale = {0, 0, 0};
            break;
        case PieceKind::None:
            break;  // stays in the waiting area
    }
}

void Recover::SetFlyAniInPool(Engine::GameObject& object) { Park(object, FlyAniPool); }

}  // namespace Quillon::Lustra
