#pragma once
#include <array>
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

class Pillow;

// A closed gift box on a slot; it opens into a jewel of its level index.
class GiftBox : public Engine::Behaviour {
public:
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    std::array<Engine::SpriteRef, 5> box;
    Pillow* setPillow = nullptr;
    int32_t level = 0;
    bool opened = false;

    static int Tier(int levelIndex);

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseUp() override;
    void SetUpBox(int index, Pillow& targetPillow);
    void StartAutoOpen();

private:
    void StopAnimations();
    void Open();
    Engine::Routine Opening(double t);
    void Finish();
};

}  // namespace Quillon::Lustra
