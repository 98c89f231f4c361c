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

    bool IsEmpty();
    Jewel* GetJewel() const;
    GiftBox* GetBox() const;
    void SetNormalBG();
    void SetMergeBG();
};

}  // namespace Quillon::Lustra
