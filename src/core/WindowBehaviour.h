#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

class WindowAnimeManager;

// What every window of the game does alike: it shows and hides its root (`UIObj`) with the button sound and,
// where it has one, the slide of its animator; and it rewrites the texts its code writes when the language
// changes while it is shown.
class WindowBehaviour : public Engine::Behaviour {
public:
    Engine::GameObject* UIObj = nullptr;

    void Awake() override;
    bool IsShown() const { return UIObj && UIObj->activeInHierarchy(); }

protected:
    // Shows the window: the root, then the sound (unless the window opens silently) and the slide-in.
    void ShowWindow(bool withSound = true);
    // The sound and the slide-out, which hides the root when it ends (at once without an animator).
    void HideWindow();
    virtual void RefreshTexts() {}

private:
    WindowAnimeManager* animator = nullptr;
};

}  // namespace Quillon::Lustra
