/*
 * Looks up the image or scene sprite renderer once at start, then writes the current language's
 * sprite to it at each language change. An object without the wanted component logs an error and
 * is never registered.
 */
#include "localization/LocalizedSprite.h"

#include "platform/Log.h"

namespace Quillon::Localization {

void LocalizedSprite::Start() {
    const bool ui = type == UiImage;
    if (ui)
        image = gameObject().GetComponent<Engine::Image>();
    else
        spriteRenderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!image && !spriteRenderer) {
        Engine::Log::Error(gameObject().name + " has no " + (ui ? "image" : "scene sprite") +
                           " for its localized picture");
        return;
    }
    Register();
}

void LocalizedSprite::_OnLanguageChanged() {
    const Engine::SpriteRef sprite = ISILocalization::GetSprite(key);
    if (image) image->sprite = sprite;
    if (spriteRenderer) spriteRenderer->sprite = sprite;
}

}  // namespace Quillon::Localization
