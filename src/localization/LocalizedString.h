#pragma once
#include <string>
#include <vector>

#include "localization/LocalizedComponent.h"
#include "platform/Graphics.h"

namespace Quillon::Localization {

// Puts the current language's text of `key` on the label of its object, and again after every change.
class LocalizedString : public LocalizedComponent<LocalizedString> {
public:
    enum Type { UiLabel = 0, TextMesh = 1 };

    int type = UiLabel;
    std::string key;
    Engine::Text* label = nullptr;
    Engine::Text* textMesh = nullptr;
    // Every started text component, in registration order.
    static inline const std::vector<LocalizedString*>& LocalizedStrings = registered;

    void Start() override;
    void _OnLanguageChanged();  // NOLINT(bugprone-reserved-identifier): the name the game's design gives it
};

}  // namespace Quillon::Localization
