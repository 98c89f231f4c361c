#pragma once
#include <optional>
#include <string>

#include "core/WindowBehaviour.h"
#include "localization/Language.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// The language picker; it also applies the saved or the device's language when the scene starts.
class TransManager : public Engine::SingleInstance<TransManager, Quillon::Lustra::WindowBehaviour> {
public:
    // The picker's entries, each named after the language it picks.
    Engine::GameObject* TransList = nullptr;
    Engine::GameObject* BtnTamil = nullptr;
    Engine::GameObject* BtnThai = nullptr;
    // The entry of the current language stands out in this colour and shows its "Check" child.
    Engine::Color currentColor{1, 1, 1, 1};
    Engine::Color otherColor{1, 1, 1, 1};

    void Start() override;
    void UIShow();
    void UIHide();
    // A pick by name (the driver's `lang`), as a flag's press makes it.
    void Changelanguage(const std::string& name);
    // After a pick (a flag's or by name): a tip when the language picked is still on its way.
    void TellIfOnItsWay(Quillon::Localization::Language picked);
    // A flag's press changes the language: the mark follows it.
    void RefreshTexts() override { MarkCurrent(); }

private:
    // Chooses, stores and marks a language by its name; the language, if the name is one.
    std::optional<Quillon::Localization::Language> Apply(const std::string& name);
    void MarkCurrent();
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::TransManager;
}
