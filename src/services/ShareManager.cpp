/*
 * Shares either the picture of the jewel row that lastUnlock points to, or a text invitation with
 * two store addresses. Both ways go through the platform's share sheet and call OnShared only when
 * the share did not fail. Picture failures are told to the player in a tip, while a failed text
 * share ends silently.
 */
#include "services/ShareManager.h"

#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "localization/CompositeFormat.h"
#include "localization/ISILocalization.h"
#include "platform/Runtime.h"
#include "platform/Sharing.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

namespace {
Engine::ShareSheet* Sheet() { return Engine::Runtime::Get().services.share; }
}  // namespace

// A picture that cannot be found is not shared: the player hears why instead of sharing an empty picture.
void ShareManager::ShareImg() {
    const auto& rows = ConfigManager::instance->JewelDataList;
    // lastUnlock counts from 1, so 1 reads row 0. A 0 wraps to a huge size_t, fails the bounds
    // check below and ends as a missing picture.
    const size_t row = static_cast<size_t>(GameDataManager::instance->lastUnlock - 1);
    Engine::Resources& resources = Engine::Runtime::Get().resources;
    const std::string name = row < rows.size() ? rows[row].shareImg : "";
    image = name.empty() ? nullptr : resources.LoadSprite(name);
    Engine::ShareSheet* sheet = Sheet();
    if (!image || !sheet || !sheet->SharesPictures()) {
        ShowTipOf("TipShareNoPicture");
        return;
    }
    using Outcome = Engine::ShareSheet::PictureShare::Outcome;
    const Engine::ShareSheet::PictureShare share = sheet->SharePicture(resources.PicturePath(name));
    switch (share.outcome) {
        case Outcome::NoFolder:
            ShowTipOf("TipShareNoFolder");
            return;
        case Outcome::NotWritten:
            ShowTipWith("TipShareNotSaved", share.where);
            return;
        case Outcome::Failed:
            ShowTipOf("TipShareNoPicture");
            return;
        // Kept counts as shared: the tip names the place and OnShared still runs.
        case Outcome::Kept:
            ShowTipWith("TipSharePicture", share.where);
            break;
        case Outcome::Sent:
            break;
    }
    if (OnShared) OnShared();
}

// The path stays on screen a little longer than a plain tip: it is read, not glanced at.
void ShareManager::ShowTipWith(const char* key, const std::string& path) {
    // With no translation the tip is the bare path.
    const std::string text = Localization::ISILocalization::GetValueOf(key).value_or("{0}");
    TipsManager::instance->ShowMessage(Localization::FormatComposite(text, {path}), 3);
}

std::string ShareManager::Invitation() const {
    const std::string message = Localization::ISILocalization::GetValueOf("ShareMsg").value_or("");
    // Without a translated message the two store addresses still go out.
    return message + "  Google Play  " + Gurl + GAppID + "  App Store  " + Aurl + AAppID;
}

void ShareManager::ShareString() {
    Engine::ShareSheet* sheet = Sheet();
    // A platform with no share sheet counts as a failed share.
    const Engine::SharedText went = sheet ? sheet->ShareText(Invitation()) : Engine::SharedText::Failed;
    if (went == Engine::SharedText::Failed) return;
    if (went == Engine::SharedText::Clipboard) ShowTipOf("TipShareText");  // a share sheet shows for itself
    if (OnShared) OnShared();
}

}  // namespace Quillon::Lustra
