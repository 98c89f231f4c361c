/*
 * Asks the player to confirm a sale and keeps the open question both in `asked` and in stored
 * data, so that it can be shown again at the next start. Ask and ShowStored lead to Show, which
 * fills the window from the jewel's table row. Either button ends in Close, which clears both
 * copies of the question.
 */
#include "board/SellConfirm.h"

#include <algorithm>
#include <string>

#include "board/BoardObjectManager.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "core/StoredKeys.h"
#include "economy/MainUIManager.h"

namespace Quillon::Lustra {

namespace {
constexpr int kBest = 3;

// Gives null for an index outside the board, a slot without a jewel, or an inactive jewel, so
// callers can pass a stored index unchecked.
Jewel* JewelOnSlot(int index) {
    const auto& slots = PillowsManager::instance->pillowsList;
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    Jewel* jewel = slots[static_cast<size_t>(index)]->GetJewel();
    return jewel && jewel->gameObject().activeSelf() ? jewel : nullptr;
}
}  // namespace

bool SellConfirm::IsAmongTheBest(const Jewel& jewel) {
    const auto& slots = PillowsManager::instance->pillowsList;
    // Only strictly higher levels count, so equal jewels share a rank. On a board of 9, 9, 8, 8, 5
    // both 8s have two better and qualify, while the 5 has four and does not.
    const auto better = std::count_if(slots.begin(), slots.end(), [&jewel](const Pillow* slot) {
        const Jewel* other = slot->GetJewel();
        return other && other->gameObject().activeSelf() && other->level > jewel.level;
    });
    return better < kBest;
}

// The jewel has to be back on its slot before this call, because Show looks it up there.
void SellConfirm::Ask(const Pillow& slot) {
    const auto& slots = PillowsManager::instance->pillowsList;
    const auto at = std::find(slots.begin(), slots.end(), &slot);
    if (at == slots.end()) return;
    const int index = static_cast<int>(at - slots.begin());
    // Stored one higher than the index, so slot 0 is written as 1 and 0 can mean that no question
    // is open.
    StoredKeys::WriteInt(StoredKeys::sellAsk, index + 1);
    Show(index, true);
}

// Call this only after the slots and their jewels are restored; on a board still empty the lookup
// fails and the stored question is erased.
void SellConfirm::ShowStored() {
    const int index = StoredKeys::ReadInt(StoredKeys::sellAsk) - 1;
    if (index < 0) return;
    if (JewelOnSlot(index))
        Show(index, false);
    else
        StoredKeys::WriteInt(StoredKeys::sellAsk, 0);  // a question about a slot that holds no jewel asks nothing
}

void SellConfirm::Show(int slotIndex, bool withSound) {
    const Jewel* jewel = JewelOnSlot(slotIndex);
    if (!jewel) return;
    asked = slotIndex;
    // Level 1 is row 0, so the table must list levels in order without gaps.
    const JewelData& row = ConfigManager::instance->JewelDataList[static_cast<size_t>(jewel->level - 1)];
    jewelImg->sprite = BoardObjectManager::instance->GetSprite(row.jewelImg);
    for (int k = 0; k < 7; ++k) {
        const int count = row.Stone(k);
        stoneFields[static_cast<size_t>(k)]->SetActive(count > 0);
        stoneTexts[static_cast<size_t>(k)]->text = std::to_string(count);
    }
    if (!IsShown()) ShowWindow(withSound);
}

// The sale and the answer are one action: the stones, the jewel gone from the board text and the question cleared
// are stored together.
void SellConfirm::BtnSell() {
    if (asked < 0) return;  // answered already; the window is sliding out
    // Lives until the function returns, so the write in Close belongs to the same action as the
    // sale.
    const PlayerAction action;
    if (Jewel* jewel = JewelOnSlot(asked); jewel && MainUIManager::instance->DeleteBtn->activeInHierarchy()) {
        jewel->SellOnTheSack();
        GameDataManager::instance->SaveJewelAndBoxData();
        MainUIManager::instance->ResetEarningSpeedText();
    }
    Close();
}

void SellConfirm::BtnKeep() {
    if (asked < 0) return;
    Close();
}

void SellConfirm::Close() {
    // Cleared before the window starts to hide, so another tap on either button does nothing.
    asked = -1;
    StoredKeys::WriteInt(StoredKeys::sellAsk, 0);
    HideWindow();
}

}  // namespace Quillon::Lustra
