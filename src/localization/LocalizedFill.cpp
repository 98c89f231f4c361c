/*
 * Chooses the edge the object's image fills from, right or left, by the current language's reading
 * direction. With no image, or before localization is initialized, it changes nothing.
 */
#include "localization/LocalizedFill.h"

#include "localization/Language.h"
#include "platform/Graphics.h"

namespace Quillon::Localization {

void LocalizedFill::_OnLanguageChanged() {
    auto* image = gameObject().GetComponent<Engine::Image>();
    if (!image || !ISILocalization::IsInitialized()) return;
    image->fillOrigin = ReadsFromTheRight(ISILocalization::CurrentLanguage()) ? Engine::Image::FillOrigin::Right
                                                                              : Engine::Image::FillOrigin::Left;
}

}  // namespace Quillon::Localization
