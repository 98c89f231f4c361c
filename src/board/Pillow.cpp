/*
 * Tells whether a board slot can take a piece, from its child objects and a reservation deadline
 * in engine time, and looks up the piece it holds.
 */
#include "board/Pillow.h"

#include <algorithm>

#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/Recover.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

bool Pillow::IsEmpty() {
    // A piece that finished its life but was never handed back still occupies the slot: hand it back.
    if (Engine::GameObject* piece = gameObject().child(0); piece && !piece->activeSelf())
        Recover::instance->SetInPool(*piece);
    // SetInPool moves the piece under another parent, so the child count read here no longer
    // includes it.
    return IsFree();
}

bool Pillow::IsFree() const { return gameObject().childCount() == 0 && !IsReserved(); }

bool Pillow::IsReserved() const { return Engine::Runtime::Get().time() < reservedUntil; }

void Pillow::Reserve(double seconds) {
    // The later deadline wins: reserved at 10.0 for 0.5 seconds and again at 10.1 for 0.2, the
    // slot stays taken until 10.5, not 10.3.
    reservedUntil = std::max(reservedUntil, Engine::Runtime::Get().time() + seconds);
}

Jewel* Pillow::GetJewel() const {
    const Engine::GameObject* piece = gameObject().child(0);
    return piece ? piece->GetComponent<Jewel>() : nullptr;
}

GiftBox* Pillow::GetBox() const {
    const Engine::GameObject* piece = gameObject().child(0);
    return piece ? piece->GetComponent<GiftBox>() : nullptr;
}

void Pillow::SetNormalBG() {
    pillowImg->sprite = normal;
    isMatch = false;
}

void Pillow::SetMergeBG() {
    pillowImg->sprite = canmerge;
    isMatch = true;
}

}  // namespace Quillon::Lustra
