#pragma once
#include "core/ShownValue.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// The floating "+amount" that rises over a paying jewel.
class CoinsAniManager : public Engine::Behaviour {
public:
    Engine::Text* CoinsText = nullptr;
    Engine::GameObject* AnimeObj = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void SetNum(double num);
    void SetInPool();

private:
    ShownValue<double> numShown;
};

}  // namespace Quillon::Lustra
