/*
 * Plays the unlock celebration as one timed routine over the dialog's objects. UIShow picks the
 * picture and texts from the stored treasure level, then starts the routine, which hides the
 * dialog at its end. The level must therefore be raised before UIShow is called.
 */
#include "progression/TreasureAnime.h"

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "platform/Tween.h"
#include "progression/TreasureManager.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

void TreasureAnime::UIShow(int /*unlocked*/) {
    // The level counts unlocked treasures, so the newest is row n - 1: level 3 shows row 2. With
    // no treasure, or a level past the table, the dialog stays shut.
    const int n = GameDataManager::instance->TreasureBuffLevel;
    const auto& buffs = ConfigManager::instance->BuffList;
    if (n < 1 || static_cast<size_t>(n) > buffs.size()) return;
    BoardObjectManager::instance->GetImg(*treasureIcon, buffs[static_cast<size_t>(n - 1)].buffImg);
    RefreshTexts();
    StartRoutine(StartAnime());
}

void TreasureAnime::RefreshTexts() {
    const int n = GameDataManager::instance->TreasureBuffLevel;
    detailLabel2->text = TreasureManager::BonusText(n);
    nameLabel->text = n > 0 ? TreasureManager::NameOf(static_cast<size_t>(n - 1)) : "";
}

// The treasure pops in with its light, the first line beats, the title widens, the bonus line beats, and the
// dialog closes itself about 3.3 seconds after it opened.
Engine::Routine TreasureAnime::StartAnime() {
    for (Engine::GameObject* o : {title, detailTxt1, detailTxt2}) o->SetActive(false);
    ShowWindow(false);
    Engine::GameObject& icon = treasureIcon->gameObject();
    icon.localScale = lightImg->localScale = {0, 0, 0};
    SoundManager::instance->PlayGetCoinSound();
    // Not awaited, so the light grows together with the icon.
    T::Scale(*lightImg, 1.75f, 0.15);
    co_await T::Scale(icon, 1.75f, 0.15);
    co_await T::Scale(icon, 1.0f, 0.15);

    // Both lines go active at scale zero, so the second stays unseen until its scale is set after
    // the first is hidden.
    for (Engine::GameObject* line : {detailTxt1, detailTxt2}) {
        line->localScale = {0, 0, 0};
        line->SetActive(true);
    }
    detailTxt1->localScale = {1, 1, 1};
    co_await T::Scale(*detailTxt1, 1.5f, 0.15);
    co_await T::Scale(*detailTxt1, 1.0f, 0.15);
    title->localScale = {0, 1, 1};
    title->SetActive(true);
    co_await T::Scale(*title, 1.0f, 0.5);

    // The line already has this scale, so the tween serves purely as a 0.75 second pause.
    co_await T::Scale(*detailTxt1, 1.0f, 0).SetDelay(0.75);
    detailTxt1->SetActive(false);
    SoundManager::instance->PlayButtonSound();
    detailTxt2->localScale = {1, 1, 1};
    co_await T::Scale(*detailTxt2, {1.25f, 1.25f, 1}, 0.15);
    co_await T::Scale(*detailTxt2, 1.0f, 0.15);
    co_await T::Scale(*detailTxt2, 1.0f, 0.15).SetDelay(1);
    UIObj->SetActive(false);
}

}  // namespace Quillon::Lustra
