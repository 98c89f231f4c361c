#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// Owns the pools. Returned pieces wait in a queue; past 20 waiting, the oldest goes to its kind's pool.
class Recover : public Engine::SingleInstance<Recover> {
public:
    static constexpr size_t kWaitLimit = 20;

    Engine::GameObject* PSPool = nullptr;
    Engine::GameObject* JewelPool = nullptr;
    Engine::GameObject* BoxPool = nullptr;
    Engine::GameObject* FlyAniPool = nullptr;
    Engine::GameObject* WaitPool = nullptr;
    Engine::GameObject* CoinTextPool = nullptr;  // the main scene controller's coin-text pool
    std::vector<Engine::GameObject*> waitList;

    void SetInPool(Engine::GameObject& object);
    void Distribution();
    void SetFlyAniInPool(Engine::GameObject& object);
};

}  // namespace Quillon::Lustra
