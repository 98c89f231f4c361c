/*
 * Sells treasures for stones and shows the bonus they bring. One number, the stored
 * TreasureBuffLevel, drives it all: it is the count of unlocked treasures, so the highest owned is
 * row level - 1 and the next for sale is row level. ReSetAllUIData redraws the window from that
 * number and the purse, and has to run after either changes. The static helpers also serve the
 * treasure list and the celebration dialog.
 */
#include "progression/TreasureManager.h"

#include <cstdio>

#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "economy/MainUIManager.h"
#include "localization/ISILocalization.h"
#include "progression/ExploitManager.h"
#include "progression/TreasureAnime.h"
#include "progression/TreasureList.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace {

const std::vector<BuffData>& Buffs() { return ConfigManager::instance->BuffList; }
int Unlocked() { return GameDataManager::instance->TreasureBuffLevel; }
bool AllUnlocked() { return static_cast<size_t>(Unlocked()) >= Buffs().size(); }

// The price fields of the kinds a treasure needs stand side by side in the middle of their row.
void CentreShown(const std::array<Engine::GameObject*, 7>& fields) {
    std::vector<Engine::GameObject*> shown;
    for (Engine::GameObject* field : fields)
        if (field->activeSelf()) shown.push_back(field);
    // Places are measured from the middle: three fields 100 wide land at -100, 0 and 100, two at
    // -50 and 50.
    const auto count = static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->localPosition.x = (static_cast<float>(i) - (count - 1) / 2) * shown[i]->size.x;
}

}  // namespace

// Outside the table the price is all zeros, which a purse without negative counts can pay. A zero
// price therefore does not mean that nothing is left to buy, and BtnUnlock tests AllUnlocked
// first.
StoneCounts TreasureManager::Price(int unlocked) {
    StoneCounts price{};
    if (unlocked < 0 || static_cast<size_t>(unlocked) >= Buffs().size()) return price;
    for (int k = 0; k < 7; ++k) price[static_cast<size_t>(k)] = Buffs()[static_cast<size_t>(unlocked)].Stone(k);
    return price;
}

std::string TreasureManager::BonusText(int unlocked) {
    const bool any = unlocked > 0 && static_cast<size_t>(unlocked) <= Buffs().size();
    // No treasure, or a count past the table, falls back to a buff of 0 and reads 100%; a buff of
    // 50 reads 150%.
    const int64_t buff = any ? Buffs()[static_cast<size_t>(unlocked - 1)].buff : 0;
    // Counted unsigned, so the + 100 of a buff near the top of the 64-bit column cannot overflow.
    const std::string percent =
        buff >= 0 ? std::to_string(static_cast<uint64_t>(buff) + 100) : std::to_string(buff + 100);
    return Localization::ISILocalization::GetFormatedValueOf("TxtDetailTreasureBuff", {percent + "%"}).value_or("");
}

std::string TreasureManager::NameOf(size_t row) {
    if (row >= Buffs().size()) return "";
    char key[48];
    // Keys count from 1 with two digits, so row 0 looks up TreasureName01. Without a translation
    // the table's own name is used.
    std::snprintf(key, sizeof key, "TreasureName%02zu", row + 1);
    return Localization::ISILocalization::GetValueOf(key).value_or(Buffs()[row].name);
}

void TreasureManager::UIShow() {
    ReSetAllUIData();
    MainUIManager::instance->HideTreasureTips();
    ShowWindow();
}

void TreasureManager::UIHide() { HideWindow(); }

void TreasureManager::ReSetAllUIData() {
    const int n = Unlocked();
    Stones::Show(stoneTxt, Stones::Owned());
    UnlockZone->SetActive(!AllUnlocked());
    if (!AllUnlocked()) {
        const StoneCounts price = Price(n);
        Stones::Show(stoneCostTxt, price);
        for (size_t k = 0; k < 7; ++k) stone[k]->SetActive(price[k] != 0);
        // CentreShown looks at which fields are active, so it must follow the loop that switches
        // them.
        CentreShown(stone);
        const bool affordable = Stones::CanPay(price);
        UnlockBtn->GetComponent<Engine::Button>()->interactable = affordable;
        UnlockBtn->GetComponent<Engine::Image>()->color = affordable ? BtnColor1 : BtnColor2;
    }
    RefreshTexts();
    BoardObjectManager::instance->GetImg(*TreasureIocn,
                                         n > 0 ? Buffs()[static_cast<size_t>(n - 1)].buffImg : Treasure0);
    // Appears once lastUnlock reaches 24.
    ExploitBtn->SetActive(GameDataManager::instance->lastUnlock > 23);
}

void TreasureManager::RefreshTexts() {
    const int n = Unlocked();
    DetailTxt->text = BonusText(n);
    NameTxt->gameObject().SetActive(n > 0);
    NameTxt->text = n > 0 ? NameOf(static_cast<size_t>(n - 1)) : "";
    // What the next unlock buys: its name and the bonus it brings.
    if (!AllUnlocked()) {
        NextNameTxt->text =
            Localization::ISILocalization::GetFormatedValueOf("TxtTreasureNext", {NameOf(static_cast<size_t>(n))})
                .value_or("");
        NextBonusTxt->text = BonusText(n + 1);
    }
}

// Treasures unlock strictly in table order; the stones paid and the treasure gained are stored together.
void TreasureManager::BtnUnlock() {
    // Tested again at the press, since the button's state dates from the last redraw and the
    // stones may have changed.
    if (AllUnlocked() || !Stones::CanPay(Price(Unlocked()))) return;
    SoundManager::instance->PlayCoinSpendSound();
    {
        const PlayerAction action;
        GameDataManager& data = *GameDataManager::instance;
        // The price has to be read before the level rises: with 3 owned, row 3 is charged and the
        // level then becomes 4. The other way round would charge for the treasure after it.
        Stones::Remove(Price(data.TreasureBuffLevel));
        ++data.TreasureBuffLevel;
        data.SaveBuffLevel();
    }
    MainUIManager::instance->ResetEarningSpeedText();  // the income line follows the new multiplier
    // The celebration reads the stored level, so it comes after the increment.
    TreasureAnime::instance->UIShow(Unlocked());
    ReSetAllUIData();
}

void TreasureManager::BtnExploit() {
    SoundManager::instance->PlayButtonSound();
    ExploitManager::instance->UIShow();
    UIObj->SetActive(false);
}

void TreasureManager::BtnDisplay() {
    SoundManager::instance->PlayButtonSound();
    TreasureList::instance->UIShow();
    UIObj->SetActive(false);
}

}  // namespace Quillon::Lustra
