/*
 * Moves stone counts between GameDataManager, which holds the player's stones, and the arrays in
 * which prices and yields are handled. Array index k is stone kind k throughout, so prices, purse
 * and labels line up by position.
 */
#include "progression/StoneCounts.h"

#include "core/GameDataManager.h"
#include "economy/TrimNumberText.h"

namespace Quillon::Lustra::Stones {

StoneCounts Owned() {
    GameDataManager& data = *GameDataManager::instance;
    StoneCounts owned{};
    for (int k = 0; k < 7; ++k) owned[static_cast<size_t>(k)] = data.Stone(k);
    return owned;
}

bool CanPay(const StoneCounts& price) {
    const StoneCounts owned = Owned();
    for (size_t k = 0; k < 7; ++k)
        if (owned[k] < price[k]) return false;
    return true;
}

// Seven counts share one row, so each is shortened as coins are (952.9K) to keep its place.
void Show(const std::array<Engine::Text*, 7>& labels, const StoneCounts& counts) {
    for (size_t k = 0; k < 7; ++k) labels[k]->text = TrimNumberText::ShortAmount(static_cast<double>(counts[k]));
}

void Add(const StoneCounts& c) { GameDataManager::instance->AddStones(c[0], c[1], c[2], c[3], c[4], c[5], c[6]); }

// The amounts go through unchecked here, so a caller tests CanPay first, as
// TreasureManager::BtnUnlock does.
void Remove(const StoneCounts& c) { GameDataManager::instance->RemoveStones(c[0], c[1], c[2], c[3], c[4], c[5], c[6]); }

}  // namespace Quillon::Lustra::Stones
