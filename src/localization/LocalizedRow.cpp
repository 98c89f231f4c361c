/*
 * Mirrors everything below the row's object when the current language's reading direction differs
 * from the way the row is turned. The same step turns it back, since mirroring twice restores each
 * value.
 */
#include "localization/LocalizedRow.h"

#include "localization/Language.h"
#include "platform/Graphics.h"

namespace Quillon::Localization {

namespace {

void MirrorChildren(Engine::GameObject& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Engine::GameObject& o = *parent.child(i);
        // An anchor or pivot of 0.2 becomes 0.8, and a local x of 30 becomes -30.
        o.anchor.x = 1 - o.anchor.x;
        o.pivot.x = 1 - o.pivot.x;
        o.localPosition.x = -o.localPosition.x;
        if (auto* text = o.GetComponent<Engine::Text>()) {
            using Align = Engine::Text::Align;
            text->align = text->align == Align::Left    ? Align::Right
                          : text->align == Align::Right ? Align::Left
                                                        : Align::Center;
        }
        // Positions are relative to the parent, so each level needs its own mirroring.
        MirrorChildren(o);
    }
}

}  // namespace

void LocalizedRow::_OnLanguageChanged() {
    if (!ISILocalization::IsInitialized() || ReadsFromTheRight(ISILocalization::CurrentLanguage()) == mirrored) return;
    MirrorChildren(gameObject());
    mirrored = !mirrored;
}

}  // namespace Quillon::Localization
