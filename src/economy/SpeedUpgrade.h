#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// Keeps the speed dialog's timer running while the dialog is open, with or without a boost.
class SpeedUpgrade : public Engine::Behaviour {
public:
    void FixedUpdate() override;
};

}  // namespace Quillon::Lustra
