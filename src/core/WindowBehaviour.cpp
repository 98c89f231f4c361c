/*
 * Opens and closes a window's root object, handing the motion to an animator that Awake looks up
 * once and that may be absent.
 */
#include "core/WindowBehaviour.h"

#include "core/WindowAnimeManager.h"
#include "localization/ISILocalization.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

void WindowBehaviour::Awake() {
    animator = gameObject().GetComponent<WindowAnimeManager>();
    Localization::ISILocalization::onLanguageChanged.push_back([this] {
        // A hidden window is skipped, so a subclass must rewrite its texts on opening, as
        // CauseInfo::UIShow does.
        if (IsShown()) RefreshTexts();
    });
}

void WindowBehaviour::ShowWindow(bool withSound) {
    UIObj->SetActive(true);
    if (withSound) UniversalPlugins::CommonToolComponents::SoundManager::instance->PlayButtonSound();
    if (animator) animator->ShowWindowAnime();
}

void WindowBehaviour::HideWindow() {
    UniversalPlugins::CommonToolComponents::SoundManager::instance->PlayButtonSound();
    // With an animator the root stays active during the slide-out, so IsShown still returns true
    // then.
    if (animator)
        animator->HideWindowAnime();
    else
        UIObj->SetActive(false);
}

}  // namespace Quillon::Lustra
