#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

class Jewel;
class GiftBox;

// One board slot. Its piece (a jewel or a gift box) is its first child.
class Pillow : public Engine::Behaviour {
public:
    Engine::SpriteRenderer* pillowImg = nullptr;
    Engine::SpriteRef normal;
    Engine::SpriteRef canmerge;
    int32_t pillowID = 0;
    bool isMatch = false;
    double reservedUntil = 0;  // engine time

    // The one rule for every path that puts a piece on a slot (a drop, the buy button, the shop's boxes, a box
    // opening, the level-up slot and whatever comes later): it lands only where IsEmpty holds. A slot whose
    // piece is leaving in an animation stays taken until that piece has gone.
    bool IsEmpty();
    // No piece on it and none leaving it: what IsEmpty answers once stray pieces are handed back.
    bool IsFree() const;
    bool IsReserved() const;
    void Reserve(double seconds);
    Jewel* GetJewel() const;
    GiftBox* GetBox() const;
    void SetNormalBG();
    void SetMergeBG();
};

}  // namespace Quillon::Lustra
