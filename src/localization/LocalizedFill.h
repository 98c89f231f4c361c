#pragma once
#include "localization/LocalizedComponent.h"

namespace Quillon::Localization {

// A progress bar's filled picture grows from the edge a reader starts at: from the right in a language read from
// there, from the left otherwise, and again after every change of language.
class LocalizedFill : public LocalizedComponent<LocalizedFill> {
public:
    void Start() override { Register(); }
    void _OnLanguageChanged();  // NOLINT(bugprone-reserved-identifier): the name every localized component uses
};

}  // namespace Quillon::Localization
