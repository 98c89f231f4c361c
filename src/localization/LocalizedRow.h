#pragma once
#include "localization/LocalizedComponent.h"

namespace Quillon::Localization {

// A row laid out for a language read from the left that turns around for one read from the right: everything in
// it takes the mirrored place about the row's middle (the picture goes to the right, a bar to the other side) and
// its texts align to the other edge. Pictures themselves are not mirrored. It remembers which way it is turned,
// so each change of language turns it at most once.
class LocalizedRow : public LocalizedComponent<LocalizedRow> {
public:
    void Start() override { Register(); }
    void _OnLanguageChanged();  // NOLINT(bugprone-reserved-identifier): the name every localized component uses
    bool Mirrored() const { return mirrored; }

private:
    bool mirrored = false;
};

}  // namespace Quillon::Localization
