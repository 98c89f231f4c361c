#include "services/TransManager.h"

#include "core/StoredKeys.h"
#include "localization/ISILocalization.h"
#include "localization/Language.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SystemLanguage.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace UniversalPlugins::CommonToolComponents {

using Quillon::Localization::ISILocalization;
namespace Keys = Quillon::Lustra::StoredKeys;

void TransManager::Start() {
    BtnTamil->SetActive(true);
    BtnThai->SetActive(true);
    const std::string saved = Keys::ReadText(Keys::userlanguage);
    Engine::Log::Info("userlanguage" + saved);
    if (saved != "null") {
        Apply(saved);
        return;
    }
    const std::string device = Engine::SystemLanguage();
    Apply(!device.empty() && TransList->FindChild(device) ? device : "English");
}

// The picker opens from the settings, whose button already sounded.
void TransManager::UIShow() {
    MarkCurrent();
    ShowWindow(false);
}

void TransManager::UIHide() { HideWindow(); }

void TransManager::Changelanguage(const std::string& name) {
    if (const auto language = Apply(name)) TellIfOnItsWay(*language);
}

// A pick whose table is still on its way changes nothing on the screen but the mark: a tip in the language still
// shown says the pick is coming (it switches by itself when it arrives).
void TransManager::TellIfOnItsWay(Quillon::Localization::Language picked) {
    if (ISILocalization::ArrivingLanguage() == picked) ShowTipOf("TipLanguageOnItsWay");
}

std::optional<Quillon::Localization::Language> TransManager::Apply(const std::string& name) {
    const auto language = Quillon::Localization::ParseLanguage(name, true);
    if (!language) {
        Engine::Log::Warning("changelanguage: " + name + " is not a language");
        return std::nullopt;
    }
    ISILocalization::ChooseLanguage(*language);
    Keys::WriteText(Keys::userlanguage, name);
    Engine::Log::Info("changelanguage" + name);
    MarkCurrent();
    return language;
}

void TransManager::MarkCurrent() {
    // The language chosen is marked, shown already or still on its way.
    const std::string current =
        Quillon::Localization::NameOf(ISILocalization::ArrivingLanguage().value_or(ISILocalization::CurrentLanguage()));
    for (Engine::GameObject* entry : TransList->children()) {
        const bool marked = entry->name == current;
        if (auto* background = entry->GetComponent<Engine::Image>())
            background->color = marked ? currentColor : otherColor;
        if (Engine::GameObject* check = entry->FindChild("Check")) check->SetActive(marked);
    }
}

}  // namespace UniversalPlugins::CommonToolComponents
