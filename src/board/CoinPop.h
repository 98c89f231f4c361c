#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"

namespace Quillon::Lustra {

// The coin that pops out of a jewel a merge has just made, with what the jewel pays a second. One on the board:
// the next merge takes it over. With reduced motion it shows where it is, without the pop and the rise.
class CoinPop : public Engine::Behaviour {
public:
    Engine::GameObject* AnimeObj = nullptr;  // the coin and its text, popped and raised
    Engine::Text* EarningsTxt = nullptr;
    static constexpr double kShownSeconds = 0.9;

    void Play(Engine::Vec3 at, double earnings);
};

}  // namespace Quillon::Lustra
