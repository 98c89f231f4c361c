#pragma once
#include "platform/GameObject.h"
#include "platform/UiLayout.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quillon::Lustra {

// On the board camera: keeps the board in the band the main screen leaves it (between the top bar and the console),
// whatever camera size the slot count chose, and sizes the slots' holder so the whole grid fits that band in both
// directions.
class BoardFraming : public Engine::Behaviour {
public:
    Engine::GameObject* band = nullptr;    // the interface rectangle the board keeps to
    Engine::GameObject* holder = nullptr;  // the slots' parent

    void Update() override;

    // The room the board may use, in screen pixels (x, y the top-left corner).
    Engine::Rect Band() const;
    // The width in screen pixels a board of `slots` slots takes in a band `height` pixels high and as wide as it
    // needs, so a screen can give the board just that width.
    float WidthAt(float height, int slots) const;
    // Where a board picture is drawn, in screen pixels (x, y the top-left corner).
    static Engine::Rect OnScreen(const Engine::SpriteRenderer& picture);
};

}  // namespace Quillon::Lustra
