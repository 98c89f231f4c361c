#include "core/WindowAnimeManager.h"

#include "platform/Graphics.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
Engine::Image* Backdrop(Engine::GameObject* root) { return root ? root->GetComponent<Engine::Image>() : nullptr; }
}  // namespace

void WindowAnimeManager::ShowWindowAnime() {
    // A window reopened while it was still closing must not be shut by that closing.
    CancelInvoke("HideMainUI");
    if (MainUI) T::Kill(*MainUI);
    if (WindowUI) {
        T::Kill(*WindowUI);
        WindowUI->localPosition.x = kEnterX;
        T::MoveLocalX(*WindowUI, 0, AnimeDuration);
    }
    if (Engine::Image* backdrop = Backdrop(MainUI)) {
        backdrop->color = {0, 0, 0, 0};
        T::ColorTo(*backdrop, {0, 0, 0, kBackdropAlpha}, AnimeDuration);
    }
}

void WindowAnimeManager::HideWindowAnime() {
    if (WindowUI) T::MoveLocalX(*WindowUI, kLeaveX, AnimeDuration);
    if (Engine::Image* backdrop = Backdrop(MainUI))
        T::ColorTo(*backdrop, {0, 0, 0, 0}, AnimeDuration).OnComplete([this] { HideMainUI(); });
    // The timer closes the window even when another animation cuts the fade short.
    if (MainUI) Invoke("HideMainUI", AnimeDuration, [this] { HideMainUI(); });
}

void WindowAnimeManager::HideMainUI() {
    if (MainUI) MainUI->SetActive(false);
}

}  // namespace Quillon::Lustra
