/*
 * Both kinds of text use the same component class, so the object's layer decides whether it fits
 * the type. Only a matching object is registered and has its text set.
 */
#include "localization/LocalizedString.h"

#include "platform/Log.h"

namespace Quillon::Localization {

void LocalizedString::Start() {
    Engine::Text* target = gameObject().GetComponent<Engine::Text>();
    const Engine::Layer wanted = type == UiLabel ? Engine::Layer::UI : Engine::Layer::World;
    if (!target || gameObject().layer != wanted) {
        Engine::Log::Error(gameObject().name + " has no " + (type == UiLabel ? "UI label" : "text mesh") +
                           " for its localized text");
        return;
    }
    (type == UiLabel ? label : textMesh) = target;
    Register();
}

void LocalizedString::_OnLanguageChanged() {
    // A key without a text shows as an empty label.
    const std::string text = ISILocalization::GetValueOf(key).value_or("");
    if (label) label->text = text;
    if (textMesh) textMesh->text = text;
}

}  // namespace Quillon::Localization
