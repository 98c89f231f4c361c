/*
 * Presents the bonus for a new level and pays it out when the player claims it. ShowLevelUpBonus
 * copies the bonus row and level into members, PlayReveal animates the window and then uncovers
 * the items, and ClaimClick grants from those same members. What is paid is therefore what was
 * shown, and a claim needs a showing before it.
 */
#include "economy/LevelUpBonus.h"

#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "economy/AmountText.h"
#include "economy/FlyAniManager.h"
#include "economy/MainUIManager.h"
#include "economy/TrimNumberText.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
// The icon counts are only for show; the counters receive the real amounts from the bonus row.
constexpr int kCoinIcons = 10;
constexpr int kTicketIcons = 5;
}  // namespace

void LevelUpBonus::ShowLevelUpBonus(int newLevel) {
    ShowWindow(false);  // it pops in by its own animation, with the level-up sound
    const auto& rows = ConfigManager::instance->LevelUpBonusList;
    // The table starts at level 2, so level 5 reads row 3. A level below 2 wraps to a huge index
    // and, like one past the end, takes a default BonusData.
    const size_t row = static_cast<size_t>(newLevel - 2);
    usingBonusData = row < rows.size() ? rows[row] : BonusData{};
    TrimNumberText::SetText(*coinTxt, AmountText::F0(usingBonusData.coins));
    TrimNumberText::SetText(*ticketTxt, std::to_string(usingBonusData.tickets));
    levelTxt->text = std::to_string(newLevel);
    usingLevel = newLevel;
    for (Engine::GameObject* o : {pillowItem, coinItem, ticketItem, closeBtn, lightImg}) o->SetActive(false);
    // Only x is flattened; PlayReveal reads y and z back to restore the title's shape.
    titleImg->localScale.x = 0;
    levelImg->localScale = {0, 0, 0};
    StartRoutine(PlayReveal());
}

Engine::Routine LevelUpBonus::PlayReveal() {
    // Tweens left from an earlier showing would fight the new ones over the same scales.
    T::Kill(*levelImg);
    T::Kill(*titleImg);
    co_await T::Scale(*levelImg, 2.0f, 0.1);
    SoundManager::instance->PlayLevelUpSound();
    lightImg->SetActive(true);
    const Engine::Vec3 title = titleImg->localScale;
    T::Scale(*titleImg, {1, title.y, title.z}, 0.3);
    // The title widens alongside this step, so the items and the close button appear about 0.4
    // seconds after the start.
    co_await T::Scale(*levelImg, 1.0f, 0.3);
    ShowItems();
}

void LevelUpBonus::ShowItems() {
    pillowItem->SetActive(usingBonusData.pillow != 0);
    coinItem->SetActive(usingBonusData.coins != 0);
    ticketItem->SetActive(usingBonusData.tickets != 0);
    closeBtn->SetActive(true);
}

void LevelUpBonus::AddOneSlot() {
    GameDataManager& data = *GameDataManager::instance;
    // The count is passed before AddPillows raises it: with 6 slots, the new one is made with 6.
    PillowsManager::instance->SpawnNewPillow(data.pillows);
    PillowsManager::instance->GlidePillowsToPlaces();
    data.AddPillows();
}

// The granted coins and rubies fly from their items to the counters, which count them in as the icons land.
void LevelUpBonus::FlyRewards() {
    FlyAniManager& fly = *FlyAniManager::instance;
    MainUIManager& ui = *MainUIManager::instance;
    if (usingBonusData.coins != 0) {
        fly.CreateItemFrom(FlyAniManager::kCoinIcon, kCoinIcons, *coinItem);
        ui.CountUpCoins(usingBonusData.coins);
    }
    if (usingBonusData.tickets != 0) {
        fly.CreateItemFrom(FlyAniManager::kTicketIcon, kTicketIcons, *ticketItem);
        ui.CountUpTickets(usingBonusData.tickets);
    }
}

void LevelUpBonus::ClaimClick() {
    const PlayerAction action;  // the slot, the rubies, the coins and the claimed level are stored together
    GameDataManager& data = *GameDataManager::instance;
    if (usingBonusData.pillow != 0) AddOneSlot();
    if (usingBonusData.tickets != 0) data.AddTickets(usingBonusData.tickets);
    if (usingBonusData.coins != 0) data.AddCoins(usingBonusData.coins);
    data.ClaimLevelUp(usingLevel);
    // The icons start from the window's own items, so they are launched before it hides.
    FlyRewards();
    HideWindow();
    MainUIManager::instance->BtnCtrl();
}

}  // namespace Quillon::Lustra
