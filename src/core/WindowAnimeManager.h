#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// Slides a window's panel in from the left and out to the right, and fades the dark backdrop behind it.
class WindowAnimeManager : public Engine::Behaviour {
public:
    Engine::GameObject* MainUI = nullptr;    // the window root; its image is the backdrop
    Engine::GameObject* WindowUI = nullptr;  // the panel that slides
    float AnimeDuration = 0.35f;

    void ShowWindowAnime();
    void HideWindowAnime();
    void HideMainUI();

    static constexpr float kEnterX = -700;
    static constexpr float kLeaveX = 720;
    static constexpr float kBackdropAlpha = 0.5f;
};

}  // namespace Quillon::Lustra
