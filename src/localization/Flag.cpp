/*
 * Turns a button press into a language choice: the store hears first, then the object's name is
 * saved, the listener told and, if asked, the next scene requested.
 */
#include "localization/Flag.h"

#include "core/StoredKeys.h"
#include "localization/ISILocalization.h"
#include "platform/Graphics.h"

namespace Quillon::Localization {

void Flag::Start() {
    if (auto* button = gameObject().GetComponent<Engine::Button>()) button->onClick = [this] { OnClick(); };
}

void Flag::OnClick() const {
    ISILocalization::ChooseLanguage(language);
    Lustra::StoredKeys::WriteText(Lustra::StoredKeys::userlanguage, gameObject().name);
    if (picked) picked(language);
    if (loadNextLevel) ISILocalization::LoadNextLevel();
}

}  // namespace Quillon::Localization
