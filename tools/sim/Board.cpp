/*
 * Turns live game objects into plain pieces and chooses from them. The board is copied in slot
 * order, so the indices that the pair and lowest-jewel searches return are slot numbers, valid for
 * that snapshot. The shop search instead reads the live cells and the player's balances, and the
 * game's singletons must exist before either is read.
 */
#include "Board.hpp"

#include <optional>

#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/JewelShop.h"
#include "economy/ShopJewelCell.h"
#include "economy/TrimNumberText.h"

namespace LustraSim {

using Quillon::Lustra::GameDataManager;

std::vector<Piece> ReadBoard() {
    std::vector<Piece> board;
    for (const auto* slot : Quillon::Lustra::PillowsManager::instance->pillowsList) {
        Piece piece;
        if (const Engine::GameObject* o = slot->gameObject().child(0); o && o->activeSelf()) {
            if (const auto* jewel = o->GetComponent<Quillon::Lustra::Jewel>()) piece.jewel = jewel->level;
            piece.box = o->GetComponent<Quillon::Lustra::GiftBox>() != nullptr;
        }
        // Empty slots are pushed too, which keeps index and slot number equal.
        board.push_back(piece);
    }
    return board;
}

bool FindPair(const std::vector<Piece>& board, int& from, int& to) {
    const int top = static_cast<int>(Quillon::Lustra::ConfigManager::instance->JewelDataList.size());
    // The top level is left out because nothing lies above it to merge into: with 30 levels the
    // search ends at 29.
    for (int level = 1; level < top; ++level) {
        int first = -1;
        for (int i = 0; i < static_cast<int>(board.size()); ++i) {
            if (board[static_cast<size_t>(i)].jewel != level) continue;
            if (first < 0) {
                first = i;
                continue;
            }
            from = i;
            to = first;
            return true;
        }
    }
    return false;
}

int LowestJewel(const std::vector<Piece>& board) {
    int lowest = -1;
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        const int level = board[static_cast<size_t>(i)].jewel;
        // The strict comparison keeps the earliest slot among equals.
        if (level > 0 && (lowest < 0 || level < board[static_cast<size_t>(lowest)].jewel)) lowest = i;
    }
    return lowest;
}

int BestAffordable(int within) {
    const GameDataManager& data = *GameDataManager::instance;
    const auto& cells = Quillon::Lustra::JewelShop::instance->JewelCellList;
    int topCoinLevel = 0;
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        const Quillon::Lustra::ShopJewelCell& c = **cell;
        if (!c.onSale || c.price->text.empty()) continue;
        const std::optional<double> price = Quillon::Lustra::TrimNumberText::Read(c.price->text);
        if (!price) continue;
        const bool forTickets = c.currency->sprite == c.ticketsSprite;
        if (!forTickets && topCoinLevel == 0) topCoinLevel = c.jewelLevel;
        // With a top coin level of 20 and `within` 4, coin cells down to 16 count and 15 ends the
        // whole search, including ticket cells further on.
        if (!forTickets && c.jewelLevel < topCoinLevel - within) break;
        if (*price <= (forTickets ? data.tickets : data.coins)) return c.jewelLevel;
    }
    return 0;
}

}  // namespace LustraSim
