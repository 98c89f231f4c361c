#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The next goal on the main screen: the jewel the next new level of this run brings, as a silhouette until it was
// ever found, and what one pays a second. Hidden once the run holds the top level.
class NextJewelGoal : public Engine::SingleInstance<NextJewelGoal> {
public:
    Engine::GameObject* goalObj = nullptr;  // the whole display
    Engine::Image* jewelIcon = nullptr;
    Engine::Text* earningsTxt = nullptr;

    // Called with every refresh of the income line: a new level, a reset, the boost, a treasure, a language.
    void Refresh();
    // The level the display shows; 0 when there is none.
    int Level() const;
};

}  // namespace Quillon::Lustra
