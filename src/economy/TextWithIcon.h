#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

// Keeps an icon beside a text, at a distance that follows the text's length.
class TextWithIcon : public Engine::Behaviour {
public:
    Engine::GameObject* icon = nullptr;
    Engine::Text* text = nullptr;
    bool isLeft = false;  // the icon sits left of the text

    void UpdateIconPosition();
};

}  // namespace Quillon::Lustra
