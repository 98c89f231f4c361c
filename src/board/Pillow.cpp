#include "board/Pillow.h"

#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/Recover.h"

namespace Quillon::Lustra {

bool Pillow::IsEmpty() {
    // A piece that finished its life but was never handed back still occupies the slot: hand it back.
    if (Engine::GameObject* piece = gameObject().child(0); piece && !piece->activeSelf())
        Recover::instance->SetInPool(*piece);
    return gameObject().childCount() == 0;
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
