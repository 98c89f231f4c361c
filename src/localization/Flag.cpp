#include "localization/Flag.h"

#include "localization/ISILocalization.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace Quillon::Localization {

void Flag::Start() {
    if (auto* button = gameObject().GetComponent<Engine::Button>()) button->onClick = [this] { OnClick(); };
}

void Flag::OnClick() const {
    ISILocalization::ChangeLanguage(language);
    Engine::Runtime::Get().prefs.SetString("userlanguage", gameObject().name);
    if (loadNextLevel) ISILocalization::LoadNextLevel();
}

}  // namespace Quillon::Localization
