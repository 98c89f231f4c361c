#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// On the board camera: keeps the board in the band between the top bar and the bottom console, whatever camera
// size the slot count chose, and shrinks the slots' holder when a tall board would not fit that band.
class BoardFraming : public Engine::Behaviour {
public:
    Engine::GameObject* top = nullptr;     // its lower edge bounds the band
    Engine::GameObject* bottom = nullptr;  // its upper edge bounds the band
    Engine::GameObject* holder = nullptr;  // the slots' parent

    void Update() override;
};

}  // namespace Quillon::Lustra
