#include "localization/LocalizedString.h"

#include <algorithm>

#include "localization/ISILocalization.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Quillon::Localization {

std::vector<LocalizedString*> LocalizedString::LocalizedStrings;

LocalizedString::~LocalizedString() { std::erase(LocalizedStrings, this); }

void LocalizedString::Start() {
    Engine::Text* target = gameObject().GetComponent<Engine::Text>();
    const Engine::Layer wanted = type == UiLabel ? Engine::Layer::UI : Engine::Layer::World;
    if (!target || gameObject().layer != wanted) {
        Engine::Log::Error(gameObject().name + " has no " + (type == UiLabel ? "UI label" : "text mesh") +
                           " for its localized text");
        return;
    }
    (type == UiLabel ? label : textMesh) = target;
    if (ISILocalization::LoadIfNotInScene())
        Engine::Runtime::Get().scheduler.StartRoutine(this, RefreshOnceInitialized());
    if (std::find(LocalizedStrings.begin(), LocalizedStrings.end(), this) == LocalizedStrings.end())
        LocalizedStrings.push_back(this);
}

Engine::Routine LocalizedString::RefreshOnceInitialized() {
    while (!ISILocalization::IsInitialized()) co_await Engine::NextFrame{};
    _OnLanguageChanged();
}

void LocalizedString::_OnLanguageChanged() {
    const std::string text = ISILocalization::GetValueOf(key).value_or("");
    if (label) label->text = text;
    if (textMesh) textMesh->text = text;
}

void LocalizedString::OnLanguageChanged() {
    // A label may be added while refreshing (a window built on a change); it is already current.
    const std::vector<LocalizedString*> registered = LocalizedStrings;
    for (LocalizedString* component : registered) component->_OnLanguageChanged();
}

}  // namespace Quillon::Localization
