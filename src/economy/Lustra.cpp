/*
 * Plays the dialog for a newly reached jewel level as several routines running side by side.
 * ShowLustra resets the elements, sets the pictures and the level, and starts the routines; they
 * do not signal one another and line up only through their durations. Changing one time, such as
 * the half-second slide, means changing those that match it. Closing the dialog kills the tweens
 * and refreshes the main buttons.
 */
#include "economy/Lustra.h"

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "economy/MainUIManager.h"
#include "localization/R3.h"
#include "platform/Runtime.h"
#include "platform/Sharing.h"
#include "platform/Tween.h"
#include "progression/MissionData.h"
#include "progression/MissionManager.h"
#include "services/DataManager.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
Engine::SpriteRef JewelPicture(int index) {
    const auto& rows = ConfigManager::instance->JewelDataList;
    return BoardObjectManager::instance->GetSprite(rows[static_cast<size_t>(index)].jewelImg);
}
}  // namespace

void Lustra::ShowLustra(int fromIndex) {
    StopAnimations();   // a dialog opened again starts every element afresh
    ShowWindow(false);  // it plays the unlock sound as its tray pops up
    // fromIndex is the merged jewels' table row, counted from 0, while levels count from 1: two
    // jewels of row 4 are level 5 and make level 6. Row fromIndex + 1 must exist, as its picture
    // is read below.
    newLevel = fromIndex + 2;
    left->sprite = right->sprite = JewelPicture(fromIndex);
    center->sprite = JewelPicture(fromIndex + 1);
    MissionManager::instance->AddMissionNum(MissionData::kNewLevels);
    // These stay hidden until the routine that reveals them gets there, so nothing from an earlier
    // showing is visible at the start.
    for (Engine::GameObject* o : {lightObj, bestObj, subTitleObj, closeBtn, shareBtn, &center->gameObject()})
        o->SetActive(false);
    // Needs newLevel, which is set above.
    RefreshTexts();
    StartRoutine(SlideIn(left->gameObject(), -kSlideFrom));
    StartRoutine(SlideIn(right->gameObject(), kSlideFrom));
    StartRoutine(Flash());
    StartRoutine(Title());
    StartRoutine(Tray());
    StartRoutine(NewJewel());
    DataManager::instance->DataUpload("Merge" + std::to_string(fromIndex));
    if (IsTopLevel()) DataManager::instance->DataUpload("MergeMax");
}

void Lustra::UIHide() {
    HideWindow();
    StopAnimations();
    MainUIManager::instance->BtnCtrl();  // the new level may unlock a button
}

void Lustra::RefreshTexts() {
    subTitleObj->GetComponent<Engine::Text>()->text =
        Localization::R3::strings::TxtLevelNum.Format({std::to_string(newLevel)});
}

void Lustra::StopAnimations() {
    // These are the objects the routines tween; another animated element has to be added here to
    // be stopped with them.
    for (Engine::GameObject* o :
         {titleObj, trayObj, &left->gameObject(), &right->gameObject(), &center->gameObject(), mergeLightObj})
        T::Kill(*o);
}

bool Lustra::IsTopLevel() const { return newLevel == static_cast<int>(ConfigManager::instance->JewelDataList.size()); }

Engine::Routine Lustra::SlideIn(Engine::GameObject& jewel, float from) {
    jewel.SetActive(true);
    jewel.localPosition.x = from;
    // Both jewels end at the centre jewel's x, from opposite sides, and vanish there as the new
    // one takes their place.
    co_await T::MoveLocalX(jewel, center->gameObject().localPosition.x, 0.5);
    jewel.SetActive(false);
}

Engine::Routine Lustra::Flash() {
    // Set to full width before the scale is copied, so the flash shrinks only sideways and keeps
    // its height.
    mergeLightObj->localScale.x = 1;
    const Engine::Vec3 scale = mergeLightObj->localScale;
    co_await T::Scale(*mergeLightObj, {0, scale.y, scale.z}, 0.5);
}

// The title and the tray come with the panel, so the dialog never shows an empty panel while the pair slides.
Engine::Routine Lustra::Title() {
    titleObj->localScale.x = 0;
    titleObj->SetActive(true);
    const Engine::Vec3 scale = titleObj->localScale;
    co_await T::Scale(*titleObj, {1, scale.y, scale.z}, 0.3);
    subTitleObj->SetActive(true);
}

Engine::Routine Lustra::Tray() {
    trayObj->localScale = {0, 0, 0};
    SoundManager::instance->PlayUnlockSound();
    co_await T::Scale(*trayObj, 1.0f, 0.15);
}

Engine::Routine Lustra::NewJewel() {
    Engine::GameObject& jewel = center->gameObject();
    jewel.localScale = {0, 0, 0};
    // Lasts as long as the slide, so the new jewel appears when the pair meets.
    co_await T::Wait(jewel, 0.5);
    jewel.SetActive(true);
    co_await T::Scale(jewel, 1.5f, 0.25);
    lightObj->SetActive(true);
    // Settling ends about 0.9 seconds after the start, and only then can the badge and the buttons
    // show.
    co_await T::Scale(jewel, 1.0f, 0.15);
    bestObj->SetActive(IsTopLevel());
    closeBtn->SetActive(true);
    // Shown only where the picture can be shared.
    const Engine::ShareSheet* sheet = Engine::Runtime::Get().services.share;
    shareBtn->SetActive(sheet != nullptr && sheet->SharesPictures());
}

}  // namespace Quillon::Lustra
