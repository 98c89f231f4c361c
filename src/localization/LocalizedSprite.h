#pragma once
#include <string>
#include <vector>

#include "localization/LocalizedComponent.h"
#include "platform/Graphics.h"

namespace Quillon::Localization {

// Puts the current language's picture of `key` on the image of its object, and again after every change.
class LocalizedSprite : public LocalizedComponent<LocalizedSprite> {
public:
    enum Type { UiImage = 0, SceneSprite = 1 };

    int type = UiImage;
    std::string key;
    Engine::Image* image = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    // Every started picture component, in registration order.
    static inline const std::vector<LocalizedSprite*>& LocalizedSprites = registered;

    void Start() override;
    void _OnLanguageChanged();  // NOLINT(bugprone-reserved-identifier): the name the game's design gives it
};

}  // namespace Quillon::Localization
